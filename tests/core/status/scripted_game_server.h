#pragma once

#include <string>
#include <vector>

#include "tests/loopback/server.h"

// A game server's side of the status query. It shares no code with the client.
namespace loopback {

inline constexpr int HANGS_UP = -1;

// The handshake and the status request, as they came.
std::string read_greeting(Peer& peer);

// A status so long that its lengths take two bytes.
std::string status_packet();

// Answers the n-th query after moving the simulated clock by the n-th delay, or hangs up instead.
Server game_server(std::vector<int> delays_ms);

}  // namespace loopback
