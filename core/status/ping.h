#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/startup/remote_hosts.h"

namespace core {

struct ping_result {
    std::optional<double> avg_ms;       // empty without a reply
    std::int64_t jitter_ms = 0;         // from the median to the 95th percentile
    std::vector<std::int64_t> samples;  // a lost reply leaves none
    std::string raw;
    std::optional<std::string> error;  // only when ping did not run
};

// Reduces what ping printed, in English or Traditional Chinese.
ping_result parse_ping_output(std::string_view output);

// Sends `count` echo requests with the system's ping and waits up to `timeout_ms` for each reply. Never throws.
ping_result _measure_ping(const std::string& host = default_game_host(), int count = 5, int timeout_ms = 5000);

}  // namespace core
