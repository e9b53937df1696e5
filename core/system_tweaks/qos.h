#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/operations/setter_result.h"

// Quality of service: policies for a program or a destination, and the packet scheduler's limit.
namespace core {

// The launchers that the game runs under.
inline constexpr std::array<const char*, 2> JAVA_FAMILY{"javaw.exe", "java.exe"};

// The DSCP value of expedited forwarding, with which the game's packets are marked.
inline constexpr int GAME_DSCP = 46;

// The texts in a program's policy key.
inline constexpr std::string_view QOS_NO_NAGLE = "Do not use Nagle";
inline constexpr std::string_view QOS_DSCP_VALUE = "DSCP Value";

// Adds ".exe" to a name that does not end in it. Letter case counts.
std::string program_file_name(const std::string& app_name);

// The policy key of a program's file name. Throws `std::invalid_argument` for a name with a path or a drive, which
// would lead to some other key.
std::string qos_policy_path(const std::string& app_name);

// Marks a program's packets and turns Nagle's algorithm off for it, or deletes its policy.
setter_result set_qos_dscp(const std::string& app_name, int dscp_value, bool enable);

// The same for both Java launchers. Succeeds when either does.
setter_result set_dscp_for_java_family(int dscp_value, bool enable);

setter_result set_app_nagle(const std::string& app_name, bool disable);

setter_result set_qos_scheduler(bool enable);

// Makes one policy for each IPv4 address of `host`, and reports in a line each how PowerShell ended.
setter_result set_qos_target_host(const std::string& host, int dscp_value);

}  // namespace core
