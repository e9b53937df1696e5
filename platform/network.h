#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// What the measurements need of the network. Every call blocks, and what fails throws `Error`.
namespace platform {

// False on a machine whose socket layer is broken or closed to this program.
bool tcp_available();

// One exchange with a peer, which from connecting to the last byte may take no longer than `timeout`.
class TcpConnection {
public:
    // `address` is numeric. Small writes are not held back.
    TcpConnection(const std::string& address, std::uint16_t port, std::chrono::milliseconds timeout);
    ~TcpConnection();
    TcpConnection(const TcpConnection&) = delete;
    TcpConnection& operator=(const TcpConnection&) = delete;

    void send(std::string_view bytes);

    // Waits for some bytes. The peer's closing the connection is an error.
    [[nodiscard]] std::string receive();

private:
    class Socket;

    std::unique_ptr<Socket> socket_;
};

struct SrvRecord {
    std::string target;
    std::uint16_t port = 0;
    std::uint16_t priority = 0;
    std::uint16_t weight = 0;
};

// Empty when the name has no such record, and when DNS does not answer.
std::vector<SrvRecord> find_srv_records(const std::string& name);

// Fetches an http or https URL and gives the size of its body, which is not kept. `timeout` bounds each wait, not the
// whole transfer. An untrusted certificate, a status other than 2xx and a body below its length are errors.
std::uint64_t download(const std::string& url, std::string_view user_agent, std::chrono::milliseconds timeout);

}  // namespace platform
