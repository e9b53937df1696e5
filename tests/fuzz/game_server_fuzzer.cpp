// The client of the status query. An input is all that the server sends, and serves as the host's text too.

#include "core/status/game_server.h"
#include "core/status/server_list_ping.h"
#include "platform/error.h"
#include "platform/network.h"
#include "platform/text.h"
#include "tests/fuzz/fuzzer.h"
#include "tests/simulated/machine.h"

namespace {

std::string_view unsent;
std::size_t piece_size = 0;

}  // namespace

// The linker takes this in place of the real connection, whose ports would run out within seconds.
namespace platform {

class TcpConnection::Socket {};

TcpConnection::TcpConnection(const std::string& /*address*/, std::uint16_t /*port*/,
                             std::chrono::milliseconds /*timeout*/) {}

TcpConnection::~TcpConnection() = default;

void TcpConnection::send(std::string_view /*bytes*/) {}

std::string TcpConnection::receive() {  // NOLINT(readability-convert-member-functions-to-static)
    if (unsent.empty()) {
        throw Error(Error::Kind::other, "closed");
    }
    const auto piece = unsent.substr(0, piece_size);
    unsent.remove_prefix(piece.size());
    return std::string(piece);
}

}  // namespace platform

namespace fuzz {
namespace {

enum class Outcome { measured, refused, cut_short };

Outcome query(std::string_view answer, std::size_t bytes_at_a_time) {
    unsent = answer;
    piece_size = bytes_at_a_time;
    try {
        core::query_latency({"localhost", "127.0.0.1", 25565}, std::chrono::seconds(1));
        return Outcome::measured;
    } catch (const core::server_list_ping::ProtocolError&) {
        return Outcome::refused;
    } catch (const platform::Error&) {
        return Outcome::cut_short;
    }
}

bool is_usable_or_refused(const std::string& host_text) {
    try {
        const auto server = core::look_up_game_server(host_text);
        return server.port != 0 && !server.address.empty() && host_text.starts_with(server.host);
    } catch (const std::invalid_argument&) {
        return true;
    } catch (const platform::Error&) {
        return true;
    }
}

}  // namespace

void run(std::string_view input) {
    // Its clock stands at zero, and so does the ping's token.
    static const simulated::Machine machine;

    const auto outcome = query(input, input.size());
    require(query(input, 1) == outcome, "it makes no difference in what pieces the bytes arrive");
    if (outcome == Outcome::measured) {
        const auto taken = input.substr(0, input.size() - unsent.size());
        require(platform::contains(taken, "}") && taken.ends_with(std::string(8, '\0')),
                "a latency takes a status and the ping's echo");
    }
    require(is_usable_or_refused(std::string(input)), "a host's text gives an address and a port, or an error");
}

}  // namespace fuzz
