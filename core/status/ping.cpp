/*
 * Runs the system's ping and turns its printed text into an average, a jitter and the single
 * times. The text is cut into lines, each line yields at most one time, and lines without one,
 * such as a timeout, add nothing.
 */
#include "core/status/ping.h"

#include <algorithm>
#include <exception>
#include <numeric>

#include "platform/process.h"
#include "platform/text.h"

namespace core {
namespace {

// The number in "time=15ms" or "時間<1ms", when `text` starts with such a field.
std::optional<std::int64_t> time_field(std::string_view text) {
    // Longer labels come before their own beginnings. Were "time" tried first, "time=15ms" would
    // leave "=15ms", which has no leading digits, and the reply would be lost.
    for (const std::string_view label : {"time=", "time<", "time", "時間==", "時間=<", "時間=", "時間<", "時間"}) {
        if (text.starts_with(label)) {
            const auto value = text.substr(label.size());
            const auto digits = value.substr(0, value.find_first_not_of("0123456789"));
            // The unit is required, so that words such as "timed" or "times" are not taken for a
            // reply.
            return value.substr(digits.size()).starts_with('m') ? platform::parse_integer(digits) : std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<std::int64_t> reply_time(std::string_view line) {
    for (; !line.empty(); line.remove_prefix(1)) {
        if (const auto time = time_field(line)) {
            return time;
        }
    }
    return std::nullopt;
}

// Takes a copy, so sorting leaves the caller's samples in the order of arrival. The list must not
// be empty, or size() - 1 wraps around.
std::int64_t jitter(std::vector<std::int64_t> times) {
    std::ranges::sort(times);
    // The index rounds down: with 10 samples 9 * 95 / 100 is 8 and 9 * 50 / 100 is 4, so the fifth
    // time is subtracted from the ninth.
    const auto percentile = [&](std::size_t percent) { return times[(times.size() - 1) * percent / 100]; };
    return percentile(95) - percentile(50);
}

}  // namespace

ping_result parse_ping_output(std::string_view output) {
    ping_result result{.raw = std::string(output)};
    auto& times = result.samples;
    for (const auto& line : platform::split(platform::to_lower(output), '\n')) {
        if (const auto time = reply_time(line)) {
            times.push_back(*time);
        }
    }
    if (!times.empty()) {
        result.avg_ms = std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
        result.jitter_ms = jitter(times);
    }
    return result;
}

ping_result _measure_ping(const std::string& host, int count, int timeout_ms) {
    // ping would take it for an option.
    if (host.starts_with('-') || host.starts_with('/')) {
        return {.error = "not a host name: " + host};
    }
    try {
        const platform::Arguments arguments{"-4", host, "-n", std::to_string(count), "-w", std::to_string(timeout_ms)};
        return parse_ping_output(platform::run_tool(platform::Tool::ping, arguments).out);
    } catch (const std::exception& error) {
        return {.error = error.what()};
    }
}

}  // namespace core
