#include "enhancements/mtu.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <numeric>

#include "core/adapters/connection_name.h"
#include "platform/error.h"
#include "platform/process.h"
#include "platform/resolver.h"
#include "platform/text.h"

namespace enhancements {
namespace {

using platform::contains;

constexpr int HEADER_BYTES = 28;  // IPv4's 20 and ICMP's 8
constexpr int PROBE_LIMIT = 12;
constexpr std::chrono::seconds PROBE_TIMEOUT{5};

bool needs_fragment(const std::string& output) {
    return contains(platform::to_lower(output), "fragment") || contains(output, "DF") || contains(output, "需要分段");
}

// A router's "Destination host unreachable" begins with "Reply from" too, but only an echo reply shows its TTL.
bool got_reply(const std::string& output) {
    return contains(output, "TTL=") || contains(output, "ttl=");
}

bool passes(const std::string& address, int payload) {
    try {
        const auto result =
            platform::run_tool(platform::Tool::ping,
                               {"-f", "-l", std::to_string(payload), "-n", "1", "-w", "2000", address}, PROBE_TIMEOUT);
        const auto output = result.out + result.err;
        return !needs_fragment(output) && got_reply(output);
    } catch (const platform::Error&) {
        return false;
    }
}

std::optional<int> largest_payload(const std::string& address, int lo, int hi) {
    if (lo > hi) {
        return lo;
    }
    std::optional<int> best_payload;
    for (int probe = 0; probe < PROBE_LIMIT && lo <= hi; ++probe) {
        const int mid = std::midpoint(lo, hi);
        if (passes(address, mid)) {
            best_payload = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best_payload;
}

}  // namespace

MtuSearch auto_detect_optimal_mtu(const std::string& target_host, int min_mtu, int max_mtu) {
    std::string address;
    try {
        address = platform::resolve_ipv4(target_host).at(0);
    } catch (const std::exception& error) {
        return {std::nullopt, {"無法解析主機 " + target_host + ": " + error.what()}};
    }
    const auto target_line = "目標: " + target_host + " -> " + address;

    const auto payload = largest_payload(address, min_mtu - HEADER_BYTES, max_mtu - HEADER_BYTES);
    if (!payload) {
        // Many servers drop echo requests, and their silence says nothing about the path.
        return {std::nullopt, {target_line, "目標未回應任何探測封包（可能封鎖了 ping），無法判定 MTU。"}};
    }
    const int optimal_mtu = *payload + HEADER_BYTES;
    return {optimal_mtu, {target_line, "最佳 MTU: " + std::to_string(optimal_mtu)}};
}

core::setter_result set_interface_mtu(const std::string& guid, int mtu_value) {
    return core::guarded("MTU 失敗: ", [&]() -> core::setter_result {
        const auto alias = core::get_interface_alias_by_guid(guid, "");
        if (alias.empty()) {
            return {false, "無法取得介面別名，MTU 跳過。"};
        }
        const auto mtu = std::to_string(std::clamp(mtu_value, LOWEST_MTU, HIGHEST_MTU));
        const auto result = platform::run_tool(platform::Tool::netsh, {"interface", "ipv4", "set", "subinterface",
                                                                       alias, "mtu=" + mtu, "store=persistent"});
        if (!result.succeeded()) {
            return {false, "MTU 設定失敗: " + platform::trim(result.err.empty() ? result.out : result.err)};
        }
        return {true, "MTU=" + mtu};
    });
}

std::vector<std::string> _apply_mtu(const std::string& guid) {
    std::vector<std::string> logs;
    try {
        const auto search = auto_detect_optimal_mtu();
        logs = search.logs;
        if (const auto mtu = search.optimal_mtu) {
            logs.push_back(*mtu < HIGHEST_MTU ? set_interface_mtu(guid, *mtu).msg : "MTU=1500 (最佳)");
        }
    } catch (const std::exception& error) {
        logs.push_back(std::string("MTU 偵測跳過: ") + error.what());
    }
    return logs;
}

}  // namespace enhancements
