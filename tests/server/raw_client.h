/*
 * Opens one blocking TCP connection per object, writes raw bytes to it and collects what comes
 * back. Whether the connection was made is only noted in `connected`, while a send or read that
 * goes wrong becomes a test failure and lets the test run on.
 */
#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace server {

// Only a broken server makes a test wait this long.
inline constexpr std::chrono::seconds PATIENCE{120};

// Sends whatever bytes it is given, which no HTTP client would.
class Client {
public:
    explicit Client(std::uint16_t port, const char* host = "127.0.0.1") : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
        const timeval patience{.tv_sec = PATIENCE.count()};
        // With this limit a silent server makes `recv` return -1, so that `read` reports a failure
        // instead of hanging.
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {inet_addr(host)}};
        connected = connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~Client() { close(socket_); }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    [[nodiscard]] bool try_send(std::string_view bytes) const {
        // MSG_NOSIGNAL turns a write to a closed connection into an error; SIGPIPE would end the
        // whole test program.
        return ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
    }

    void send(std::string_view bytes) const { EXPECT_TRUE(try_send(bytes)) << "the server reset the connection"; }

    // Without `end`, until the server has closed its side in good order.
    [[nodiscard]] std::string read(std::string_view end = "") const {
        std::string text;
        std::array<char, 4096> piece{};
        while (end.empty() || !text.ends_with(end)) {
            const auto size = recv(socket_, piece.data(), piece.size(), 0);
            if (size <= 0) {
                // A timeout, a reset, or a close before `end` was seen fails the test, but the
                // text so far is still returned.
                EXPECT_TRUE(size == 0 && end.empty()) << "the answer broke off: " << text;
                break;
            }
            text.append(piece.data(), static_cast<std::size_t>(size));
        }
        return text;
    }

    bool connected = false;

private:
    int socket_;
};

// Each header must bring its own line end, as the format adds just the blank line: "GET /" with
// "Host: a\r\n" gives "GET / HTTP/1.1\r\nHost: a\r\n\r\n".
inline std::string request(std::string_view start, std::string_view headers = "", std::string_view body = "") {
    return fmt::format("{} HTTP/1.1\r\n{}\r\n{}", start, headers, body);
}

}  // namespace server
