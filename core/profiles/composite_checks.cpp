#include "core/profiles/composite_checks.h"

#include <algorithm>
#include <string_view>

#include "core/operations/false_on_failure.h"
#include "core/operations/registry_paths.h"
#include "core/profiles/composite_profiles.h"
#include "core/system_tweaks/qos.h"
#include "platform/registry.h"

namespace core {
namespace {

using platform::open_for_reading;
using platform::RegistryKey;

// A policy's values are texts, but one stored as a number counts by its digits.
bool reads_as(const RegistryKey& policy, std::string_view name, int number) {
    const auto stored = policy.get_dword(name);
    return (stored ? std::to_string(*stored) : policy.get_text(name)) == std::to_string(number);
}

bool stack_delays() {
    const auto key = open_for_reading(TCPIP_PARAMETERS);
    return key.get_dword("TcpDelAckTicks") >= 16U && key.get_dword("InitialRtt") >= 16000U &&
           key.get_dword("TcpNoDelay") == 0U;
}

bool adapter_delays(const std::string& guid) {
    return open_for_reading(tcpip_interface_path(guid)).get_dword("TcpAckFrequency") == 2U;
}

bool games_task_is_slow() {
    const auto clock_rate = open_for_reading(GAMES_TASK).get_dword("Clock Rate");
    return clock_rate && *clock_rate <= 25;
}

bool adapter_sends_at_once(const std::string& guid) {
    const auto key = open_for_reading(tcpip_interface_path(guid));
    return key.get_dword("TcpNoDelay") == 1U && key.get_dword("TcpAckFrequency") == 1U;
}

bool has_low_latency_policy(const std::string& program) {
    const auto policy = RegistryKey::open_if_exists(qos_policy_path(program), platform::Access::read);
    return policy && reads_as(*policy, QOS_NO_NAGLE, 1) && reads_as(*policy, QOS_DSCP_VALUE, GAME_DSCP);
}

}  // namespace

bool check_extreme_delay_profile(const std::string& guid, const std::string& app_name) {
    return false_on_failure([&] {
        return stack_delays() && adapter_delays(guid) && games_task_is_slow() &&
               reads_as(open_for_reading(qos_policy_path(app_name)), QOS_NO_NAGLE, 0);
    });
}

bool check_extreme_low_latency_profile(const std::string& guid, const std::string& app_name) {
    return false_on_failure([&] {
        return adapter_sends_at_once(guid) && std::ranges::any_of(qos_programs(app_name), has_low_latency_policy);
    });
}

}  // namespace core
