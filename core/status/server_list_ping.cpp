/*
 * Builds the client's packets and takes the server's answers apart, without touching a socket. The
 * caller collects received bytes in a string, calls take_packet until it gives a packet, then
 * passes that to the check for the answer it expects. Incomplete input gives an empty optional in
 * take_packet, while input that breaks the format throws ProtocolError.
 */
#include "core/status/server_list_ping.h"

#include "core/startup/json.h"

namespace core::server_list_ping {
namespace {

constexpr std::uint64_t HANDSHAKE_ID = 0;
constexpr std::uint64_t STATUS_ID = 0;
constexpr std::uint64_t PING_ID = 1;

// Version 1.8 of the game. Servers of every later version answer its status query too.
constexpr std::uint64_t PROTOCOL_VERSION = 47;
constexpr std::uint64_t NEXT_STATE_STATUS = 1;

// The game's own limits.
constexpr std::size_t MAX_VARINT_SIZE = 5;
// 2097151, the largest number that fits in three bytes of seven bits.
constexpr std::uint64_t MAX_PACKET_SIZE = (1U << 21U) - 1;

constexpr unsigned MORE_FOLLOWS = 0x80;
constexpr unsigned SEVEN_BITS = 0x7F;

// 300 becomes AC 02: its low seven bits are 2C, marked with 80 because more follows, and 300 >> 7
// is 2.
std::string varint(std::uint64_t value) {
    std::string bytes;
    for (; value > SEVEN_BITS; value >>= 7U) {
        bytes += static_cast<char>((value & SEVEN_BITS) | MORE_FOLLOWS);
    }
    return bytes + static_cast<char>(value);
}

// Empty when `bytes` end within the number.
std::optional<std::uint64_t> take_varint(std::string_view& bytes) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < MAX_VARINT_SIZE; ++i) {
        if (i == bytes.size()) {
            return std::nullopt;
        }
        const auto byte = static_cast<unsigned char>(bytes[i]);
        value |= std::uint64_t{byte & SEVEN_BITS} << (7 * i);
        if ((byte & MORE_FOLLOWS) == 0) {
            // The view moves on only once the number is complete, so an incomplete one leaves it
            // untouched.
            bytes.remove_prefix(i + 1);
            return value;
        }
    }
    throw ProtocolError("the server sent a number that is too long");
}

// The argument's type sets the width on the wire: a 16-bit port takes two bytes, so 25565 becomes
// 63 DD, and a 64-bit token takes eight.
template <typename Number>
std::string big_endian(Number number) {
    std::string bytes;
    for (auto i = sizeof number; i > 0; --i) {
        bytes += static_cast<char>(number >> (8 * (i - 1)));
    }
    return bytes;
}

std::string with_length(std::string_view bytes) {
    return varint(bytes.size()).append(bytes);
}

bool is_json_object(std::string_view text) {
    try {
        return parse_json(text).is_object();
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

std::string handshake(std::string_view host, std::uint16_t port) {
    return with_length(varint(HANDSHAKE_ID) + varint(PROTOCOL_VERSION) + with_length(host) + big_endian(port) +
                       varint(NEXT_STATE_STATUS));
}

std::string status_request() {
    return with_length(varint(STATUS_ID));
}

std::string ping(std::uint64_t token) {
    return with_length(varint(PING_ID) + big_endian(token));
}

std::optional<std::string> take_packet(std::string& received) {
    std::string_view rest = received;
    const auto size = take_varint(rest);
    // An empty size compares less than any number, so it passes here and is handled below. An
    // oversized packet is refused from its length alone, before its body has arrived.
    if (size > MAX_PACKET_SIZE) {
        throw ProtocolError("the server's answer is too large");
    }
    if (!size || rest.size() < *size) {
        return std::nullopt;
    }
    std::string packet(rest.substr(0, *size));
    // The difference of the sizes is the length prefix: a packet of 300 bytes has a prefix of 2,
    // so 302 go. The packet is copied out beforehand because `rest` points into `received`, and
    // bytes of a following packet stay.
    received.erase(0, received.size() - rest.size() + *size);
    return packet;
}

void check_status_response(std::string_view packet) {
    const auto id = take_varint(packet);
    const auto text_size = take_varint(packet);
    // The size is tested before it is used. Bytes after the text are ignored.
    if (id != STATUS_ID || !text_size || *text_size > packet.size() || !is_json_object(packet.substr(0, *text_size))) {
        throw ProtocolError("the server's answer is not a status");
    }
}

void check_pong(std::string_view packet, std::uint64_t token) {
    const auto id = take_varint(packet);
    // What remains after the id must be exactly the token's eight bytes, so a longer or shorter
    // answer fails too.
    if (id != PING_ID || packet != big_endian(token)) {
        throw ProtocolError("the server did not echo the ping");
    }
}

}  // namespace core::server_list_ping
