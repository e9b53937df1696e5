#include "tests/loopback/server.h"

#include <latch>
#include <thread>
#include <utility>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

namespace loopback {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;

class Connection : public Peer {
public:
    Connection(tcp::socket socket, const std::latch& stopped) : socket_(std::move(socket)), stopped_(stopped) {}

    std::string read(std::size_t size) override {
        std::string bytes(size, '\0');
        asio::read(socket_, asio::buffer(bytes));
        return bytes;
    }

    void write(std::string_view bytes) override { asio::write(socket_, asio::buffer(bytes)); }

    void stall() override { stopped_.wait(); }

private:
    tcp::socket socket_;
    const std::latch& stopped_;
};

}  // namespace

class Server::Listener {
public:
    explicit Listener(std::function<void(Peer&)> serve) : serve_(std::move(serve)) {
        accept();
        accepting_ = std::jthread([this] { context_.run(); });
    }

    ~Listener() {
        context_.stop();
        stopped_.count_down();
    }

    [[nodiscard]] std::uint16_t port() const { return port_; }

private:
    void accept() {
        acceptor_.async_accept([this](const boost::system::error_code& error, tcp::socket socket) {
            if (!error) {
                serving_.emplace_back(&Listener::serve, this, std::move(socket));
            }
            accept();
        });
    }

    void serve(tcp::socket socket) {
        try {
            Connection connection(std::move(socket), stopped_);
            serve_(connection);
        } catch (const boost::system::system_error&) {
            return;  // a client may hang up at any time
        }
    }

    std::function<void(Peer&)> serve_;
    std::latch stopped_{1};
    asio::io_context context_;
    tcp::acceptor acceptor_{context_, {asio::ip::address_v4::loopback(), 0}};
    std::uint16_t port_ = acceptor_.local_endpoint().port();
    std::vector<std::jthread> serving_;
    std::jthread accepting_;
};

Server::Server(std::function<void(Peer&)> serve) : listener_(std::make_unique<Listener>(std::move(serve))) {}

Server::~Server() = default;

std::uint16_t Server::port() const {
    return listener_->port();
}

std::string Server::authority() const {
    return "127.0.0.1:" + std::to_string(port());
}

}  // namespace loopback
