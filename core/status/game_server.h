#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

// The client of a game server's status query.
namespace core {

inline constexpr std::string_view STATUS_CLIENT_NAME = "Server List Ping";

bool status_client_available();

struct GameServer {
    std::string host;     // proxies choose the server behind them by this name
    std::string address;  // numeric
    std::uint16_t port = 0;
};

// Takes "host" or "host:port". As in the game, a name without a port may be redirected by its SRV record. Throws
// when the text is malformed or the name has no address.
GameServer look_up_game_server(const std::string& host_text);

// Asks for the status, then gives the milliseconds between ping and pong. Throws when the server's answers are wrong,
// or not all there within `timeout`.
double query_latency(const GameServer& server, std::chrono::milliseconds timeout);

}  // namespace core
