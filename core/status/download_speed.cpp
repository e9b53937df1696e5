/*
 * Measures download speed, either with one download that reports its failure in the result or with
 * several in parallel that throw. Both divide the bytes received by the wall time from before the
 * start until the end. The time therefore includes connecting as well as the transfer.
 */
#include "core/status/download_speed.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <future>
#include <vector>

#include "core/status/rounding.h"
#include "platform/clock.h"
#include "platform/network.h"

namespace core {
namespace {

constexpr std::string_view USER_AGENT = "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36";

// Never zero, so that it can be divided by.
double seconds_since(std::chrono::steady_clock::time_point start) {
    return std::max(std::chrono::duration<double>(platform::steady_now() - start).count(), 0.000001);
}

double bits_per_second(std::uint64_t bytes, double seconds) {
    return static_cast<double>(bytes) * 8 / seconds;
}

// Of a URL that has been downloaded, and so is well-formed: scheme://[user@]host[:port][/path][?query]
std::string host_of(std::string_view url) {
    auto authority = url.substr(url.find("//") + 2);
    // The path is cut off first, since it may contain '@' or ':' itself.
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
        authority.remove_prefix(at + 1);
    }
    if (authority.starts_with('[')) {
        // A bracketed IPv6 address has colons of its own, so it ends at the bracket and not at the
        // first colon.
        return std::string(authority.substr(1, authority.find(']') - 1));
    }
    return std::string(authority.substr(0, authority.find(':')));
}

}  // namespace

download_result _measure_download_speed(const std::string& url, int timeout) {
    try {
        const auto start = platform::steady_now();
        const auto bytes = platform::download(url, USER_AGENT, std::chrono::seconds(timeout));
        const double elapsed = seconds_since(start);
        return {
            .down_mbps = round_to(bits_per_second(bytes, elapsed) / BITS_PER_MEGABIT, 2),
            .bytes = bytes,
            .elapsed = round_to(elapsed, 3),
            .url = url,
        };
    } catch (const std::exception& error) {
        return {.error = error.what(), .url = url};
    }
}

SpeedTestResult run_speed_test(int threads) {
    const auto url = default_download_url();
    const auto start = platform::steady_now();
    // A future waits for its thread when it goes, so no download outlives a failure of another.
    std::vector<std::future<std::uint64_t>> downloads(static_cast<std::size_t>(threads));
    for (auto& download : downloads) {
        // Without launch::async the downloads might be deferred until get() and run one after
        // another.
        download = std::async(std::launch::async, platform::download, url, USER_AGENT,
                              std::chrono::seconds(DOWNLOAD_TIMEOUT_SECONDS));
    }
    std::uint64_t bytes = 0;
    for (auto& download : downloads) {
        // Waits for the download and rethrows its failure. After the loop all have ended, so the
        // time taken below covers the slowest: four of 10,000,000 bytes in 8 s give 40,000,000
        // bits per second.
        bytes += download.get();
    }
    return {host_of(url), bits_per_second(bytes, seconds_since(start))};
}

}  // namespace core
