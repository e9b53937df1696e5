/*
 * Measures a game server's latency by repeated status queries, or by system pings where the status
 * client is unavailable. The server is looked up once, then queried in sequence, and the
 * successful times become average, jitter and loss. A failed lookup ends the measurement with an
 * error, while a failed query only adds to the loss.
 */
#include "core/status/game_latency.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <limits>
#include <numeric>

#include <fmt/core.h>

#include "core/status/game_server.h"
#include "core/status/ping.h"
#include "core/status/rounding.h"
#include "platform/clock.h"
#include "platform/console.h"

namespace core {
namespace {

constexpr std::chrono::milliseconds PAUSE_AFTER_QUERY{200};

int whole_milliseconds(double seconds) {
    // The cap comes before the cast because converting a double beyond int's range is undefined.
    // Zero, negative values and NaN give 0; 2.5 gives 2500.
    return seconds > 0 ? static_cast<int>(std::min<double>(seconds * 1000, std::numeric_limits<int>::max())) : 0;
}

double mean(const std::vector<double>& values) {
    // Needs at least one value, or it divides zero by zero.
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

double standard_deviation(const std::vector<double>& values) {
    const double middle = mean(values);
    double squares = 0;
    for (const double value : values) {
        squares += (value - middle) * (value - middle);
    }
    // Needs at least two values because of the n - 1. For 40, 44 and 48 the mean is 44, the
    // squares add up to 32, and the root of 32 / 2 is 4.
    return std::sqrt(squares / static_cast<double>(values.size() - 1));
}

std::vector<double> query_repeatedly(const GameServer& server, int count, std::chrono::milliseconds timeout) {
    std::vector<double> results;
    for (int i = 0; i < count; ++i) {
        try {
            // A failed query leaves no entry, so the loss must later be worked out from `count`.
            results.push_back(query_latency(server, timeout));
        } catch (const std::exception& error) {
            platform::print_line(std::string("[Ping Error] ") + error.what());
        }
        platform::sleep_for(PAUSE_AFTER_QUERY);
    }
    return results;
}

latency_result from_queries(const std::vector<double>& results, int count) {
    const auto successful = static_cast<int>(results.size());
    latency_result result{
        .avg_ms = results.empty() ? std::nullopt : std::optional(round_to(mean(results), 1)),
        .jitter_ms = successful < 2 ? 0.0 : round_to(standard_deviation(results), 1),
        .loss_pct = count > 0 ? round_to(static_cast<double>(count - successful) / count * 100, 1) : 0.0,
        .successful = successful,
        .total = count,
        .protocol = GAME_PROTOCOL,
        .description = "官方 Server List Ping，最接近遊戲實際延遲",
    };
    for (const double latency : results) {
        // Rounded only here, so that average and jitter come from the exact times.
        result.samples.push_back(round_to(latency, 1));
    }
    return result;
}

latency_result from_ping(const ping_result& ping, int count) {
    // loss_pct is not set and stays empty, which tells "unknown" from a loss of 0.
    return {
        .avg_ms = ping.avg_ms ? std::optional(round_to(*ping.avg_ms, 1)) : std::nullopt,
        .jitter_ms = static_cast<double>(ping.jitter_ms),
        .samples = std::vector<double>(ping.samples.begin(), ping.samples.end()),
        .successful = static_cast<int>(ping.samples.size()),
        .total = count,
        .protocol = ICMP_PROTOCOL,
        .description = fmt::format("系統 ICMP ping（{} 不可用時的退回）", STATUS_CLIENT_NAME),
    };
}

}  // namespace

latency_result measure_game_latency(const std::string& host, int count, double timeout) {
    const int timeout_ms = whole_milliseconds(timeout);
    if (!status_client_available()) {
        return from_ping(_measure_ping(host, count, timeout_ms), count);
    }
    try {
        // Looking up once keeps name resolution out of the timings and sends all queries to the
        // same address.
        const auto server = look_up_game_server(host);
        return from_queries(query_repeatedly(server, count, std::chrono::milliseconds(timeout_ms)), count);
    } catch (const std::exception& error) {
        return {.total = count, .error = error.what(), .protocol = GAME_PROTOCOL};
    }
}

}  // namespace core
