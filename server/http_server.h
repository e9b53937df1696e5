#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "server/http_message.h"

namespace server {

// What clients can make the server hold.
struct Limits {
    std::size_t header_bytes = std::size_t{32} * 1024;
    std::size_t body_bytes = std::size_t{1024} * 1024;

    // For a client to take an answer and send its next request whole. A handler has all the time it needs.
    std::chrono::milliseconds patience = std::chrono::seconds(30);

    // Connections on which it is the client's turn. One more, and the one that has waited longest is closed.
    std::size_t waiting_connections = 256;

    // Handlers at work. One more request is answered 503.
    std::size_t running_requests = 64;
};

// HTTP/1.1 on 127.0.0.1. A running handler has a thread to itself; a connection that waits for its client has none.
class HttpServer {
public:
    using Handler = std::function<Response(const Request&)>;

    // Takes the port for itself alone; 0 is any free one. Throws `std::runtime_error` when it cannot be had.
    HttpServer(std::int64_t port, Handler handler, const Limits& limits = {});
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    [[nodiscard]] std::uint16_t port() const;

    // Serves until `stop`, and returns once the running handlers have.
    void run();

    // From any thread.
    void stop();

private:
    class Listener;

    std::unique_ptr<Listener> listener_;
};

}  // namespace server
