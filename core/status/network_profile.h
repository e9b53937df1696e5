#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/status/game_latency.h"

namespace core {

// A figure that could not be measured keeps the value given here.
struct network_profile_result {
    double idle_avg_ms = 100.0;
    double idle_jitter_ms = 20.0;
    double loss_pct = 1.0;
    std::optional<double> loaded_avg_ms = 200.0;  // empty when the speed-test server answered no ping
    double loaded_jitter_ms = 50.0;
    double bufferbloat_ms = 100.0;  // estimated from the idle jitter when it cannot be measured
    double down_mbps = 10.0;
    std::string_view protocol = ICMP_PROTOCOL;
};

// Describes the player's line: the idle delay to the game server `host`, the download rate, and the delay to the
// speed-test server right after the download. Each delay is taken from `count` samples. Failures are only logged.
network_profile_result measure_network_profile(const std::string& host, int count = 10);

}  // namespace core
