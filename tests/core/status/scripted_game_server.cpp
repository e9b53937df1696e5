#include "tests/core/status/scripted_game_server.h"

#include <atomic>
#include <utility>

#include "tests/simulated/machine.h"

namespace loopback {

std::string read_greeting(Peer& peer) {
    const auto size = peer.read(1);
    return size + peer.read(static_cast<std::size_t>(size.front()) + 2);
}

std::string status_packet() {
    return std::string("\xAF\x02\x00\xAC\x02", 5) + R"({"description":")" + std::string(282, 'x') + R"("})";
}

Server game_server(std::vector<int> delays_ms) {
    return Server([delays = std::move(delays_ms), queries = std::make_shared<std::atomic_size_t>()](Peer& peer) {
        const int delay = delays.at((*queries)++);
        read_greeting(peer);
        if (delay == HANGS_UP) {
            return;
        }
        // Building a status takes a server a while, which is no part of the latency.
        simulated::machine().elapsed_ms += 1000;
        peer.write(status_packet());
        const auto ping = peer.read(10);
        simulated::machine().elapsed_ms += delay;
        peer.write(ping);
    });
}

}  // namespace loopback
