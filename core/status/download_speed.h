#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/startup/remote_hosts.h"

namespace core {

inline constexpr int DOWNLOAD_TIMEOUT_SECONDS = 15;
inline constexpr double BITS_PER_MEGABIT = 1'000'000;

struct download_result {
    std::optional<double> down_mbps;  // two decimals; empty after a failure
    std::uint64_t bytes = 0;
    double elapsed = 0;  // seconds, three decimals
    std::optional<std::string> error;
    std::string url;
};

// Times one download, from resolving the name to closing the connection. `timeout` is the seconds that each wait may
// take. Never throws.
download_result _measure_download_speed(const std::string& url = default_download_url(),
                                        int timeout = DOWNLOAD_TIMEOUT_SECONDS);

inline constexpr std::string_view SPEED_TEST_NAME = "Speed test";

struct SpeedTestResult {
    std::string host;     // without a port, so that it can be pinged
    double download = 0;  // bits per second, all connections together
};

// Fills the line with `threads` downloads at once from the default endpoint, whose own routing picks the nearest
// server. Throws when any of them fails.
SpeedTestResult run_speed_test(int threads);

}  // namespace core
