#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// The packets of the Java edition's status query, as plain bytes. On the wire each is its length, its id and its
// fields; lengths and ids are numbers of seven bits a byte, the lowest first.
namespace core::server_list_ping {

// What the server sent is not this protocol.
class ProtocolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The client's packets, ready to send.
std::string handshake(std::string_view host, std::uint16_t port);
std::string status_request();
std::string ping(std::uint64_t token);

// Takes the first packet off `received` and gives it without its length. Empty while it is still incomplete.
std::optional<std::string> take_packet(std::string& received);

// These take what `take_packet` gave, and throw unless it is the answer in question.
void check_status_response(std::string_view packet);
void check_pong(std::string_view packet, std::uint64_t token);

}  // namespace core::server_list_ping
