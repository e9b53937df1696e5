/*
 * Finds a game server's address and measures its latency with the status protocol. A name without
 * a port goes through its SRV records first and falls back to the default port. Each query opens
 * its own connection, completes the status exchange and only then times a ping. Malformed input
 * and wrong answers surface as exceptions.
 */
#include "core/status/game_server.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

#include "core/status/server_list_ping.h"
#include "platform/clock.h"
#include "platform/network.h"
#include "platform/resolver.h"
#include "platform/text.h"

namespace core {
namespace {

constexpr std::uint16_t DEFAULT_PORT = 25565;

GameServer resolve(const std::string& host, std::uint16_t port) {
    // at(0) throws when the name resolved to no address, so a GameServer from here has one.
    return {host, platform::resolve_ipv4(host).at(0), port};
}

std::uint16_t port_number(const std::string& text) {
    // Text that is not a number becomes 0, which the range check refuses along with "0" and
    // "70000".
    const auto port = platform::is_digits(text) ? platform::parse_integer(text).value_or(0) : 0;
    if (port < 1 || port > std::numeric_limits<std::uint16_t>::max()) {
        throw std::invalid_argument("not a port number: " + text);
    }
    return static_cast<std::uint16_t>(port);
}

bool is_numeric(std::string_view host) {
    return host.find_first_not_of("0123456789.") == std::string_view::npos;
}

// The likeliest choice rather than a weighted draw, so that two measurements meet the same server.
std::optional<platform::SrvRecord> preferred_service(const std::string& host) {
    auto records = platform::find_srv_records("_minecraft._tcp." + host);
    // In an SRV record the target "." says that the service is not offered.
    std::erase_if(records, [](const auto& record) { return record.target.empty() || record.target == "."; });
    if (records.empty()) {
        return std::nullopt;
    }
    // The lowest priority wins, then the highest weight, which is negated for that. Of (10, 5),
    // (10, 60) and (20, 100) the pair (10, -60) is smallest, so the second record is taken.
    return std::ranges::min(records, {}, [](const auto& record) { return std::pair(record.priority, -record.weight); });
}

std::string receive_packet(platform::TcpConnection& connection, std::string& received) {
    for (;;) {
        // The buffer is tried before the connection because TCP keeps no packet borders: an
        // earlier receive may already have brought this packet. Only a whole packet or an
        // exception ends the loop.
        if (auto packet = server_list_ping::take_packet(received)) {
            return *std::move(packet);
        }
        received += connection.receive();
    }
}

}  // namespace

bool status_client_available() {
    return platform::tcp_available();
}

GameServer look_up_game_server(const std::string& host_text) {
    const auto colon = host_text.find(':');
    const auto host = host_text.substr(0, colon);
    if (host.empty()) {
        throw std::invalid_argument("no host name was given");
    }
    if (colon != std::string::npos) {
        // An explicit port skips the SRV lookup.
        return resolve(host, port_number(host_text.substr(colon + 1)));
    }
    const auto service = is_numeric(host) ? std::nullopt : preferred_service(host);
    // After a redirect the target replaces the given name, also in the handshake.
    return service ? resolve(service->target, service->port) : resolve(host, DEFAULT_PORT);
}

double query_latency(const GameServer& server, std::chrono::milliseconds timeout) {
    platform::TcpConnection connection(server.address, server.port, timeout);
    std::string received;
    connection.send(server_list_ping::handshake(server.host, server.port) + server_list_ping::status_request());
    server_list_ping::check_status_response(receive_packet(connection, received));

    // The clock starts after connecting and the status exchange, so neither counts as latency.
    const auto sent = platform::steady_now();
    const auto token = static_cast<std::uint64_t>(sent.time_since_epoch().count());
    connection.send(server_list_ping::ping(token));
    const auto pong = receive_packet(connection, received);
    // Taken before the pong is checked, to keep that work out of the result.
    const std::chrono::duration<double, std::milli> latency = platform::steady_now() - sent;
    server_list_ping::check_pong(pong, token);
    return latency.count();
}

}  // namespace core
