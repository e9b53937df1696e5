#include "core/netsh/dynamic_ports.h"

#include <utility>

#include "core/operations/tool_output.h"
#include "platform/error.h"
#include "platform/process.h"
#include "platform/text.h"

namespace core {
namespace {

using platform::run_tool;
using platform::Tool;

constexpr PortRange WINDOWS_DEFAULT{49152, 16384};

std::optional<int> find_number(std::string_view listing, std::string_view label) {
    const auto number = platform::parse_integer(run_after(listing, label, DIGITS));
    return number && std::in_range<int>(*number) ? std::optional(static_cast<int>(*number)) : std::nullopt;
}

std::optional<PortRange> read_range(const char* proto) {
    try {
        const auto result = run_tool(Tool::netsh, {"interface", "ipv4", "show", "dynamicport", proto});
        const auto listing = normalized(result.out);
        const auto start = find_number(listing, "start port:");
        const auto num = find_number(listing, "number of ports:");
        return result.succeeded() && start && num ? std::optional(PortRange{*start, *num}) : std::nullopt;
    } catch (const platform::Error&) {
        return std::nullopt;
    }
}

}  // namespace

setter_result set_dynamic_port_range_ipv4(bool enable, int start, int num) {
    constexpr const char* FAILED = "設定 IPv4 動態埠範圍失敗：";
    const auto range = enable ? PortRange{start, num} : WINDOWS_DEFAULT;
    return guarded(FAILED, [&]() -> setter_result {
        for (const char* proto : {"tcp", "udp"}) {
            const auto result =
                run_tool(Tool::netsh, {"interface", "ipv4", "set", "dynamicport", proto,
                                       "start=" + std::to_string(range.start), "num=" + std::to_string(range.num)});
            if (!result.succeeded()) {
                return {false, FAILED + failure_detail(result, "未知錯誤")};
            }
        }
        return {true, "IPv4 動態埠範圍已更新。"};
    });
}

DynamicPortRanges read_ipv4_dynamic_port_range() {
    return {read_range("tcp"), read_range("udp")};
}

}  // namespace core
