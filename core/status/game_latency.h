#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/startup/remote_hosts.h"

namespace core {

inline constexpr std::string_view GAME_PROTOCOL = "Minecraft Ping";
inline constexpr std::string_view ICMP_PROTOCOL = "ICMP Ping";

// Every figure is rounded to one decimal, and empty when the server could not be looked up.
struct latency_result {
    std::optional<double> avg_ms;     // empty also without an answer
    std::optional<double> jitter_ms;  // of status queries, the sample standard deviation
    std::optional<double> loss_pct;   // known of status queries only
    std::vector<double> samples;
    int successful = 0;
    int total = 0;
    std::optional<std::string> error;
    std::string_view protocol;
    std::string description;
};

// The delay that the game sees: `count` status queries of at most `timeout` seconds each, or as many pings where
// there is no status client. A query that fails is logged and counted as lost.
latency_result measure_game_latency(const std::string& host = default_game_host(), int count = 5, double timeout = 5.0);

}  // namespace core
