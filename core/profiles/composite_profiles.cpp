#include "core/profiles/composite_profiles.h"

#include <algorithm>
#include <utility>

#include "core/netsh/tcp_switches.h"
#include "core/operations/operation.h"
#include "core/operations/registry_paths.h"
#include "core/operations/registry_values.h"
#include "core/system_tweaks/multimedia_scheduler.h"
#include "core/system_tweaks/qos.h"
#include "platform/registry.h"
#include "platform/text.h"

namespace core {
namespace {

using platform::open_for_writing;

constexpr const char* FAILURE_SEPARATOR = "；";

struct CompositeProfile {
    NamedValues adapter_values;
    operations tuning;
    NamedValues global_values;
    std::string success_text;
    std::string failure_prefix;
};

operations extreme_tuning() {
    return {
        step("Disable Network Throttling", set_network_throttling, true),
        step("Disable Auto-Tuning", set_auto_tuning, true),
        step("Disable ECN", set_ecn, false),
        step("Disable Timestamps", set_timestamps, false),
        step("Disable Chimney", set_tcp_chimney, false),
        step("Disable Heuristics", set_scaling_heuristics, false),
        step("Enable RSS", set_rss, true),
        step("Disable RSC", set_rsc, false),
        step("System Responsiveness", set_system_responsiveness, true),
        step("Game Task Priority", set_game_priority, true),
    };
}

operations policy_steps(const std::string& app_name, bool enable) {
    operations steps;
    for (const auto& program : qos_programs(app_name)) {
        steps.push_back(step(program, set_qos_dscp, program, GAME_DSCP, enable));
    }
    return steps;
}

setter_result switch_profile(const std::string& guid, const std::string& app_name, bool enable,
                             const CompositeProfile& profile) {
    errors policy_failures;
    auto result = guarded(profile.failure_prefix, [&]() -> setter_result {
        write_or_delete_values(open_for_writing(tcpip_interface_path(guid)), enable, profile.adapter_values);
        policy_failures = _apply_settings(policy_steps(app_name, enable));
        if (const auto failures = enable ? _apply_settings(profile.tuning) : errors(); !failures.empty()) {
            return {false, platform::join(failures, FAILURE_SEPARATOR)};
        }
        write_or_delete_values(open_for_writing(TCPIP_PARAMETERS), enable, profile.global_values);
        return {true, profile.success_text};
    });
    if (policy_failures.empty()) {
        return result;
    }
    const auto lead_in = result.success ? profile.failure_prefix : result.msg + FAILURE_SEPARATOR;
    return {false, lead_in + platform::join(policy_failures, FAILURE_SEPARATOR)};
}

}  // namespace

std::vector<std::string> qos_programs(const std::string& app_name) {
    std::vector<std::string> programs(JAVA_FAMILY.begin(), JAVA_FAMILY.end());
    auto program = program_file_name(app_name);
    if (!app_name.empty() && std::ranges::find(programs, program) == programs.end()) {
        programs.push_back(std::move(program));
    }
    return programs;
}

setter_result set_extreme_delay_profile(const std::string& guid, const std::string& app_name, bool enable) {
    const CompositeProfile profile{
        .adapter_values = {{"TcpNoDelay", 0}, {"TcpAckFrequency", 2}},
        .tuning = extreme_tuning(),
        .global_values = {{"TcpDelAckTicks", 16}, {"TcpNoDelay", 0}},
        .success_text = "極限延遲模式已更新。",
        .failure_prefix = "極限延遲模式失敗：",
    };
    return switch_profile(guid, app_name, enable, profile);
}

setter_result set_extreme_low_latency_profile(const std::string& guid, const std::string& app_name, bool enable) {
    const CompositeProfile profile{
        .adapter_values = {{"TcpNoDelay", 1}, {"TcpAckFrequency", 1}},
        .tuning = extreme_tuning(),
        .global_values = {{"TcpDelAckTicks", 1}, {"TcpNoDelay", 1}},
        .success_text = "極限低延遲模式已更新。",
        .failure_prefix = "極限低延遲模式失敗：",
    };
    return switch_profile(guid, app_name, enable, profile);
}

setter_result set_kbmax_hitfast_profile(const std::string& guid, const std::string& app_name, bool enable) {
    const CompositeProfile profile{
        .adapter_values = {{"TcpAckFrequency", 2}, {"TcpNoDelay", 0}},
        .global_values = {{"TcpDelAckTicks", 16}},
        .success_text = "KB 最久 + Hit 最快 模式已更新。",
        .failure_prefix = "KB 最久 + Hit 最快 模式失敗：",
    };
    return switch_profile(guid, app_name, enable, profile);
}

setter_result set_balanced_kb_fast_hit_profile(const std::string& guid, const std::string& app_name, bool enable) {
    const CompositeProfile profile{
        .adapter_values = {{"TcpNoDelay", 1}, {"TcpAckFrequency", 1}},
        .global_values = {{"TcpDelAckTicks", 2}, {"TcpNoDelay", 1}},
        .success_text = "平衡模式（小KB + 快Hit）已更新。",
        .failure_prefix = "平衡模式失敗：",
    };
    return switch_profile(guid, app_name, enable, profile);
}

}  // namespace core
