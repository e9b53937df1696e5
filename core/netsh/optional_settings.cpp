#include "core/netsh/optional_settings.h"

#include <algorithm>
#include <array>

#include "core/operations/tool_output.h"
#include "platform/process.h"
#include "platform/text.h"

namespace core {
namespace {

using platform::run_tool;
using platform::Tool;

constexpr std::array PROVIDERS{"ctcp", "cubic", "newreno", "none"};
constexpr std::array PACING_MODES{"off", "default", "compat", "lowdelay", "internet"};

// `context` is "interface" or its abbreviation "int". What netsh lists counts whatever its exit status.
std::string list_globals(const char* context) {
    const auto listing = run_tool(Tool::netsh, {context, "tcp", "show", "global"});
    return listing.out + listing.err;
}

bool offers_max_syn_retransmissions() {
    return contains_any(normalized(list_globals("interface")),
                        {"max syn retransmissions", "maximum syn retransmissions"});
}

bool offers_congestion_provider() {
    return std::ranges::any_of(
        platform::split(platform::to_lower(list_globals("int")), '\n'),
        [](const std::string& line) { return contains_in_order(line, "congestion", "provider"); });
}

bool set_global(const char* context, const std::string& assignment) {
    return run_tool(Tool::netsh, {context, "tcp", "set", "global", assignment}).succeeded();
}

}  // namespace

setter_result set_max_syn_retransmissions(int count) {
    return skipped_on_error("Max SYN Retransmissions 已跳過：", [&]() -> std::string {
        const auto clamped = std::to_string(std::clamp(count, 1, 8));
        if (offers_max_syn_retransmissions() && set_global("interface", "maxsynretransmissions=" + clamped)) {
            return "Max SYN Retransmissions 已設為 " + clamped + "。";
        }
        return "此系統不支援 Max SYN Retransmissions（已跳過）";
    });
}

setter_result set_congestion_provider(const std::string& provider) {
    return skipped_on_error("切換擁塞控制時發現環境不支援，已跳過：", [&]() -> std::string {
        auto name = platform::to_lower(platform::trim(provider));
        if (name == "default") {
            name = "none";
        }
        if (std::ranges::find(PROVIDERS, name) == PROVIDERS.end()) {
            return "已跳過：不支援的擁塞控制名稱 " + provider;
        }
        if (offers_congestion_provider() && set_global("int", "congestionprovider=" + name)) {
            return "擁塞控制已設為 " + provider + "。";
        }
        return "此系統不支援切換擁塞控制（已跳過）";
    });
}

setter_result set_pacing_profile(const std::string& mode) {
    return skipped_on_error("PacingProfile 設定略過：", [&]() -> std::string {
        auto applied = platform::to_lower(mode);
        if (std::ranges::find(PACING_MODES, applied) == PACING_MODES.end()) {
            applied = "off";
        }
        if (set_global("int", "pacingprofile=" + applied)) {
            return "PacingProfile 已設為 " + applied + ".";
        }
        return "此系統不支援 PacingProfile（已略過）。";
    });
}

}  // namespace core
