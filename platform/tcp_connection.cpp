#include <array>
#include <optional>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>

#include "platform/error.h"
#include "platform/network.h"

namespace platform {
namespace {

namespace asio = boost::asio;
using boost::system::error_code;

void throw_if_failed(const error_code& error) {
    if (error == asio::error::eof) {
        throw Error(Error::Kind::other, "the peer closed the connection");
    }
    if (error) {
        throw Error(error == asio::error::timed_out ? Error::Kind::timed_out : Error::Kind::other, error.message());
    }
}

}  // namespace

// Asio's blocking calls know no time limit, so each operation is started asynchronously and waited for.
class TcpConnection::Socket {
public:
    explicit Socket(std::chrono::milliseconds timeout) : deadline_(std::chrono::steady_clock::now() + timeout) {}

    void connect(const std::string& address, std::uint16_t port) {
        error_code error;
        const asio::ip::tcp::endpoint peer(asio::ip::make_address(address, error), port);
        throw_if_failed(error);
        complete([&](auto done) { socket_.async_connect(peer, done); });
        socket_.set_option(asio::ip::tcp::no_delay(true), error);
        throw_if_failed(error);
    }

    void send(std::string_view bytes) {
        complete([&](auto done) { asio::async_write(socket_, asio::buffer(bytes), done); });
    }

    std::string receive() {
        std::array<char, 16384> buffer{};
        const auto size = complete([&](auto done) { socket_.async_read_some(asio::buffer(buffer), done); });
        return {buffer.data(), size};
    }

private:
    // Gives the number of bytes that the operation moved.
    template <typename Start>
    std::size_t complete(Start start) {
        std::optional<error_code> outcome;
        std::size_t moved = 0;
        start([&](const error_code& error, std::size_t size = 0) {
            outcome = error;
            moved = size;
        });
        context_.restart();
        context_.run_until(deadline_);
        if (!outcome) {
            // The operation refers to locals, so it has to end before they do.
            error_code ignored;
            socket_.close(ignored);
            context_.run();
            throw Error(Error::Kind::timed_out, "the peer did not answer in time");
        }
        throw_if_failed(*outcome);
        return moved;
    }

    std::chrono::steady_clock::time_point deadline_;
    asio::io_context context_;
    asio::ip::tcp::socket socket_{context_};
};

TcpConnection::TcpConnection(const std::string& address, std::uint16_t port, std::chrono::milliseconds timeout)
    : socket_(std::make_unique<Socket>(timeout)) {
    socket_->connect(address, port);
}

TcpConnection::~TcpConnection() = default;

void TcpConnection::send(std::string_view bytes) {
    socket_->send(bytes);
}

std::string TcpConnection::receive() {
    return socket_->receive();
}

}  // namespace platform
