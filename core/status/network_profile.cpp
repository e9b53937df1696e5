/*
 * Measures the line in two steps that fill one shared result, which starts out with the defaults.
 * The idle step must come first, because the loaded step subtracts its delay from the ping taken
 * after the download. Each step writes its figures as it gets them, so a step that throws leaves
 * the earlier ones in place.
 */
#include "core/status/network_profile.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include <fmt/core.h>

#include "core/status/download_speed.h"
#include "core/status/game_server.h"
#include "core/status/ping.h"
#include "core/status/rounding.h"
#include "platform/console.h"

namespace core {
namespace {

constexpr int DOWNLOAD_THREADS = 4;

// Gives the idle delay that the loaded one is compared with: none when the fallback ping went unanswered.
std::optional<double> measure_idle(const std::string& host, int count, network_profile_result& result) {
    if (!status_client_available()) {
        return result.idle_avg_ms;
    }
    try {
        const auto idle_result = measure_game_latency(host, count);
        if (idle_result.avg_ms) {
            result.idle_avg_ms = *idle_result.avg_ms;
            // Jitter and loss fall back one by one, so a reading with an average but no loss
            // figure still counts.
            result.idle_jitter_ms = idle_result.jitter_ms.value_or(result.idle_jitter_ms);
            result.loss_pct = idle_result.loss_pct.value_or(result.loss_pct);
            result.protocol = GAME_PROTOCOL;
        }
        return result.idle_avg_ms;
    } catch (const std::exception& error) {
        platform::print_line(fmt::format("{} 測量失敗，退回 ICMP: {}", STATUS_CLIENT_NAME, error.what()));
        const auto idle_icmp = _measure_ping(host, count);
        result.idle_avg_ms = idle_icmp.avg_ms.value_or(result.idle_avg_ms);
        result.idle_jitter_ms = static_cast<double>(idle_icmp.jitter_ms);
        // Returns the ping's own optional and not the field, which would hide a missing answer
        // behind the default of 100 ms.
        return idle_icmp.avg_ms;
    }
}

// What was measured before a failure stays in `result`.
void measure_loaded(int count, std::optional<double> idle_ms, network_profile_result& result) {
    const auto speed = run_speed_test(DOWNLOAD_THREADS);
    const auto loaded_result = _measure_ping(speed.host, count);
    // Stored before the checks below, so the measured rate survives when they throw.
    result.down_mbps = round_to(speed.download / BITS_PER_MEGABIT, 2);
    if (!idle_ms) {
        throw std::runtime_error("the idle delay is not known");
    }
    // An unanswered ping empties this field on purpose, in place of its default of 200 ms, before
    // the throw below.
    result.loaded_avg_ms = loaded_result.avg_ms;
    result.loaded_jitter_ms = static_cast<double>(loaded_result.jitter_ms);
    if (!loaded_result.avg_ms) {
        throw std::runtime_error(loaded_result.error.value_or(speed.host + " answered no ping"));
    }
    // A loaded delay of 35 ms over an idle one of 20 gives 15; a loaded one of 18 gives 0, not -2.
    result.bufferbloat_ms = std::max(0.0, *loaded_result.avg_ms - *idle_ms);
}

}  // namespace

network_profile_result measure_network_profile(const std::string& host, int count) {
    network_profile_result result;
    const auto idle_ms = measure_idle(host, count, result);

    platform::print_line("正在測量下載速度與 Bufferbloat...");
    try {
        measure_loaded(count, idle_ms, result);
    } catch (const std::exception& error) {
        platform::print_line(fmt::format("{} 測量失敗: {}", SPEED_TEST_NAME, error.what()));
        // Stands in for the difference that was not obtained: an idle jitter of 4 ms gives 12.
        result.bufferbloat_ms = 3 * result.idle_jitter_ms;
    }
    // An idle delay that the fallback ping could not measure leaves figures that describe no line.
    if (!idle_ms) {
        const network_profile_result defaults;
        result.idle_avg_ms = defaults.idle_avg_ms;
        result.idle_jitter_ms = defaults.idle_jitter_ms;
        result.loss_pct = defaults.loss_pct;
    }
    return result;
}

}  // namespace core
