#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// A real TCP server on 127.0.0.1, for testing the program's clients natively and under Wine.
namespace loopback {

// The client, as the server sees it. Reading and writing throw once it has gone.
class Peer {
public:
    virtual ~Peer() = default;

    virtual std::string read(std::size_t size) = 0;
    virtual void write(std::string_view bytes) = 0;

    // Keeps the connection open and silent until the server stops.
    virtual void stall() = 0;
};

class Server {
public:
    // Runs `serve` for each connection on a thread of its own, and closes the connection after it.
    explicit Server(std::function<void(Peer&)> serve);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    [[nodiscard]] std::uint16_t port() const;

    // "127.0.0.1:port"
    [[nodiscard]] std::string authority() const;

private:
    class Listener;

    std::unique_ptr<Listener> listener_;
};

}  // namespace loopback
