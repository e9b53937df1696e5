#pragma once

#include <string>
#include <vector>

#include "core/operations/setter_result.h"

// Each of these switches a group of values in one call: Nagle's algorithm and the acknowledgements, for the adapter and
// machine-wide, and the QoS policies of the game's programs. They share those values, so switching one off deletes what
// another wrote. A policy that fails does not stop the rest, and is reported at the end.
namespace core {

// The programs that get a policy, each once: the Java launchers, and `app_name` unless that is empty.
std::vector<std::string> qos_programs(const std::string& app_name);

// Switching one of these two on also tunes the stack and the scheduler, which switching it off does not undo. When that
// tuning fails the machine-wide values are not written.
setter_result set_extreme_delay_profile(const std::string& guid, const std::string& app_name, bool enable);
setter_result set_extreme_low_latency_profile(const std::string& guid, const std::string& app_name, bool enable);

setter_result set_kbmax_hitfast_profile(const std::string& guid, const std::string& app_name, bool enable);
setter_result set_balanced_kb_fast_hit_profile(const std::string& guid, const std::string& app_name, bool enable);

}  // namespace core
