#include "server/http_server.h"

#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include <boost/asio/dispatch.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <fmt/format.h>

#include "platform/console.h"
#include "platform/text.h"

namespace server {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;
using boost::system::error_code;
using Clock = std::chrono::steady_clock;

// All that happens on one connection happens in turn, on whichever thread is free.
using Strand = asio::strand<asio::io_context::executor_type>;
using Socket = asio::basic_stream_socket<tcp, Strand>;
using Timer = asio::basic_waitable_timer<Clock, asio::wait_traits<Clock>, Strand>;

// The threads that run the event loop. A handler runs on the very thread that read its request, which spares a quick
// one the hand-over; so that a slow one holds up nobody, there is always a thread more than there are running handlers.
class Threads {
public:
    Threads(asio::io_context& io, std::size_t most_running) : io_(io), most_running_(most_running) {}

    // Lends the calling thread to the loop, and waits for the others when the loop is stopped.
    void run() {
        run_loop();
        while (auto helper = take_helper()) {
            helper->join();
        }
    }

    Response run_handler(const HttpServer::Handler& handler, const Request& request) {
        if (!leave_loop()) {
            return plain_answer(Status::unavailable, "Too many requests are running.");
        }
        try {
            auto response = handler(request);
            return_to_loop();
            return response;
        } catch (...) {
            return_to_loop();
            throw;
        }
    }

private:
    // An error costs the connection on which it arose, and no more.
    void run_loop() {
        while (!io_.stopped()) {
            try {
                io_.run();
            } catch (const std::exception& error) {
                platform::print_error_line(std::string("A connection failed: ") + error.what());
            }
        }
    }

    bool leave_loop() {
        const std::scoped_lock lock(mutex_);
        if (running_ == most_running_ || io_.stopped()) {
            return false;
        }
        if (running_ == helpers_.size()) {
            helpers_.emplace_back([this] { run_loop(); });
        }
        ++running_;
        return true;
    }

    void return_to_loop() {
        const std::scoped_lock lock(mutex_);
        --running_;
    }

    std::optional<std::thread> take_helper() {
        const std::scoped_lock lock(mutex_);
        if (helpers_.empty()) {
            return std::nullopt;
        }
        auto helper = std::move(helpers_.back());
        helpers_.pop_back();
        return helper;
    }

    asio::io_context& io_;
    const std::size_t most_running_;
    std::mutex mutex_;
    std::size_t running_ = 0;
    std::vector<std::thread> helpers_;
};

// The connections that wait for their clients. When it is full the oldest has to go, not the newest: otherwise silent
// clients could lock everyone else out.
class WaitingRoom {
public:
    using Ticket = std::uint64_t;
    using Eviction = std::function<void(Ticket)>;

    explicit WaitingRoom(std::size_t seats) : seats_(seats) {}

    Ticket enter(Eviction eviction) {
        std::unique_lock lock(mutex_);
        const Ticket ticket = ++last_ticket_;
        waiting_.emplace(ticket, std::move(eviction));
        if (waiting_.size() > seats_) {
            const auto oldest = waiting_.extract(waiting_.begin());
            lock.unlock();
            oldest.mapped()(oldest.key());
        }
        return ticket;
    }

    void leave(Ticket ticket) {
        const std::scoped_lock lock(mutex_);
        waiting_.erase(ticket);
    }

private:
    const std::size_t seats_;
    std::mutex mutex_;
    Ticket last_ticket_ = 0;
    std::map<Ticket, Eviction> waiting_;
};

// What the connections of one server share.
struct Service {
    Service(HttpServer::Handler request_handler, const Limits& bounds)
        : handler(std::move(request_handler)), limits(bounds) {}

    const HttpServer::Handler handler;
    const Limits limits;
    WaitingRoom waiting_room{limits.waiting_connections};  // outlives `io`, with which the last connections end
    asio::io_context io;
    Threads threads{io, limits.running_requests};
};

// Puts one request together from the bytes as they arrive, within the limits.
class RequestReader {
public:
    explicit RequestReader(const Limits& limits) : header_limit_(limits.header_bytes) {
        parser_.header_limit(static_cast<std::uint32_t>(limits.header_bytes));
        parser_.body_limit(limits.body_bytes);
    }

    // Takes from `input` what belongs to this request. Gives the answer when the request has to be refused.
    std::optional<Response> read(boost::beast::flat_buffer& input) {
        error_code error;
        while (!error && !parser_.is_done() && input.size() != 0) {
            const bool in_header = !parser_.is_header_done();
            const auto used = parser_.put(input.data(), error);
            input.consume(used);
            header_size_ += in_header ? used : 0;
        }
        // The parser's own limit starts afresh with each piece, and does not cover the lines around chunks.
        const bool endless_line = error == http::error::need_more && input.size() > header_limit_;
        if (error == http::error::header_limit || header_size_ > header_limit_ || endless_line) {
            return plain_answer(Status::headers_too_large, "The headers are too large.");
        }
        if (error == http::error::body_limit) {
            return plain_answer(Status::content_too_large, "The body is too large.");
        }
        if ((error && error != http::error::need_more) || has_unknown_framing()) {
            return plain_answer(Status::bad_request, "The request is not valid HTTP.");
        }
        return std::nullopt;
    }

    [[nodiscard]] bool is_done() const { return parser_.is_done(); }

    [[nodiscard]] bool keeps_alive() const { return parser_.get().version() >= 11 && parser_.keep_alive(); }

    // True once, when the client holds its body back until it is told to go on.
    bool take_continue_request() {
        auto& message = parser_.get();
        return parser_.is_header_done() &&
               platform::equals_ignoring_case(message[http::field::expect], "100-continue") &&
               message.erase(http::field::expect) != 0;
    }

    Request take_request() {
        auto& message = parser_.get();
        Request request{message.method_string(), message.target(), {}, std::move(message.body())};
        for (const auto& line : message) {
            const std::string value = line.value();
            const auto [header, is_first] = request.headers.emplace(platform::to_lower(line.name_string()), value);
            if (!is_first) {
                header->second += ", " + value;
            }
        }
        return request;
    }

private:
    // The parser would take such a request to have no body, and its body for the next request.
    [[nodiscard]] bool has_unknown_framing() const {
        return parser_.is_header_done() && !parser_.chunked() &&
               parser_.get().count(http::field::transfer_encoding) != 0;
    }

    http::request_parser<http::string_body> parser_;
    std::size_t header_limit_;
    std::size_t header_size_ = 0;
};

enum class Then { read_on, close };

std::string header_text(const Response& response, Then then) {
    const auto code = static_cast<unsigned>(response.status);
    auto text = fmt::format("HTTP/1.1 {} {}\r\n", code, std::string_view(obsolete_reason(http::int_to_status(code))));
    for (const auto& [name, value] : response.headers) {
        text += fmt::format("{}: {}\r\n", name, value);
    }
    if (response.status != Status::no_content) {
        text += fmt::format("Content-Length: {}\r\n", response.body.size());
    }
    return text + (then == Then::close ? "Connection: close\r\n\r\n" : "\r\n");
}

// Lives as long as a read or a write of its own is under way.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Socket socket, Service& service)
        : socket_(std::move(socket)), timer_(socket_.get_executor()), service_(service) {}
    ~Connection() { service_.waiting_room.leave(ticket_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void start() {
        asio::dispatch(socket_.get_executor(), [self = shared_from_this()] {
            error_code ignored;
            self->socket_.set_option(tcp::no_delay(true), ignored);
            self->await_client();
            self->watch_deadline();
            self->read_request();
        });
    }

private:
    using Step = void (Connection::*)();

    static constexpr std::size_t READ_SIZE = std::size_t{16} * 1024;

    void read_request() {
        if (!reader_) {
            reader_.emplace(service_.limits);
        }
        if (const auto refusal = reader_->read(input_)) {
            send(header_text(*refusal, Then::close) + refusal->body, &Connection::finish);
        } else if (reader_->is_done()) {
            answer();
        } else if (reader_->take_continue_request()) {
            send("HTTP/1.1 100 Continue\r\n\r\n", &Connection::read_request);
        } else {
            receive(&Connection::read_request);
        }
    }

    void answer() {
        const auto then = reader_->keeps_alive() ? Then::read_on : Then::close;
        const auto request = reader_->take_request();
        reader_.reset();

        service_.waiting_room.leave(ticket_);
        const auto response = service_.threads.run_handler(service_.handler, request);
        await_client();

        send(header_text(response, then) + (request.method == "HEAD" ? "" : response.body),
             then == Then::read_on ? &Connection::read_request : &Connection::finish);
    }

    // Closing with input unread would reset the connection, and the client would lose the answer. So the rest is read
    // and thrown away until the client has closed its side.
    void finish() {
        reader_.reset();
        error_code ignored;
        socket_.shutdown(Socket::shutdown_send, ignored);
        discard_input();
    }

    void discard_input() {
        input_.clear();
        receive(&Connection::discard_input);
    }

    void receive(Step next) {
        socket_.async_read_some(input_.prepare(READ_SIZE),
                                [self = shared_from_this(), next](const error_code& error, std::size_t size) {
                                    if (!error) {
                                        self->input_.commit(size);
                                        std::invoke(next, self);
                                    }
                                });
    }

    void send(std::string bytes, Step next) {
        output_ = std::move(bytes);
        asio::async_write(socket_, asio::buffer(output_),
                          [self = shared_from_this(), next](const error_code& error, std::size_t /*size*/) {
                              if (!error) {
                                  std::invoke(next, self);
                              }
                          });
    }

    // It is the client's turn. Bytes that trickle in gain it no time.
    void await_client() {
        deadline_ = Clock::now() + service_.limits.patience;
        ticket_ = service_.waiting_room.enter([weak = weak_from_this(), strand = socket_.get_executor()](auto ticket) {
            asio::post(strand, [weak, ticket] {
                // Its request may have come in the meantime.
                if (const auto self = weak.lock(); self && self->ticket_ == ticket) {
                    self->close();
                }
            });
        });
    }

    // The deadline only ever moves on, so the timer is not set anew for each request but looks again when it fires.
    void watch_deadline() {
        timer_.expires_at(deadline_);
        timer_.async_wait([weak = weak_from_this()](const error_code& /*error*/) {
            if (const auto self = weak.lock(); self && Clock::now() < self->deadline_) {
                self->watch_deadline();
            } else if (self) {
                self->close();
            }
        });
    }

    void close() {
        error_code ignored;
        socket_.close(ignored);
    }

    Socket socket_;
    Timer timer_;
    Service& service_;
    Clock::time_point deadline_;
    WaitingRoom::Ticket ticket_ = 0;
    boost::beast::flat_buffer input_;
    std::optional<RequestReader> reader_;
    std::string output_;
};

void listen_on(tcp::acceptor& acceptor, std::uint16_t port) {
    acceptor.open(tcp::v4());
#ifdef SO_EXCLUSIVEADDRUSE
    // Without it Windows may let another program bind the same port and take the requests.
    acceptor.set_option(asio::detail::socket_option::boolean<SOL_SOCKET, SO_EXCLUSIVEADDRUSE>(true));
#endif
    acceptor.bind({asio::ip::address_v4::loopback(), port});
    acceptor.listen();
}

std::runtime_error listen_error(std::int64_t port, const std::string& reason) {
    return std::runtime_error(fmt::format("cannot listen on 127.0.0.1:{}: {}", port, reason));
}

}  // namespace

class HttpServer::Listener {
public:
    Listener(std::int64_t port, Handler handler, const Limits& limits) : service_(std::move(handler), limits) {
        if (!std::in_range<std::uint16_t>(port)) {
            throw listen_error(port, "a port is a number from 0 to 65535");
        }
        try {
            listen_on(acceptor_, static_cast<std::uint16_t>(port));
        } catch (const boost::system::system_error& error) {
            const bool in_use = error.code() == asio::error::address_in_use;
            throw listen_error(port, in_use ? "the port is in use; ZO_PORT chooses another" : error.code().message());
        }
        port_ = acceptor_.local_endpoint().port();
        accept();
    }

    [[nodiscard]] std::uint16_t port() const { return port_; }
    void run() { service_.threads.run(); }
    void stop() { service_.io.stop(); }

private:
    void accept() {
        acceptor_.async_accept(asio::make_strand(service_.io), [this](const error_code& error, Socket socket) {
            if (error) {
                accept_after_pause();
                return;
            }
            accept();
            std::make_shared<Connection>(std::move(socket), service_)->start();
        });
    }

    // The system is short of something, and would say so again at once.
    void accept_after_pause() {
        pause_.expires_after(std::chrono::milliseconds(50));
        pause_.async_wait([this](const error_code& /*error*/) { accept(); });
    }

    Service service_;
    tcp::acceptor acceptor_{service_.io};
    asio::steady_timer pause_{service_.io};
    std::uint16_t port_ = 0;
};

HttpServer::HttpServer(std::int64_t port, Handler handler, const Limits& limits)
    : listener_(std::make_unique<Listener>(port, std::move(handler), limits)) {}

HttpServer::~HttpServer() = default;

std::uint16_t HttpServer::port() const {
    return listener_->port();
}

void HttpServer::run() {
    listener_->run();
}

void HttpServer::stop() {
    listener_->stop();
}

}  // namespace server
