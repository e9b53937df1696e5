#pragma once

#include <string>
#include <string_view>

// The keys of HKEY_LOCAL_MACHINE that several families of tweaks, or a tweak and the status report, have in common.
namespace core {

inline constexpr std::string_view TCPIP_PARAMETERS = R"(SYSTEM\CurrentControlSet\Services\Tcpip\Parameters)";
inline constexpr std::string_view AFD_PARAMETERS = R"(SYSTEM\CurrentControlSet\Services\Afd\Parameters)";
inline constexpr std::string_view DNSCACHE_PARAMETERS = R"(SYSTEM\CurrentControlSet\Services\Dnscache\Parameters)";
inline constexpr std::string_view PSCHED_PARAMETERS = R"(SYSTEM\CurrentControlSet\Services\Psched\Parameters)";
inline constexpr std::string_view QOS_POLICIES = R"(SOFTWARE\Microsoft\Windows NT\CurrentVersion\Qos)";
inline constexpr std::string_view SYSTEM_PROFILE =
    R"(SOFTWARE\Microsoft\Windows NT\CurrentVersion\Multimedia\SystemProfile)";
inline constexpr std::string_view GAMES_TASK =
    R"(SOFTWARE\Microsoft\Windows NT\CurrentVersion\Multimedia\SystemProfile\Tasks\Games)";

// False for a GUID that is empty or holds a backslash or NUL, which in a path would lead to some other key.
bool can_name_adapter(std::string_view guid);

// An adapter's own keys. For a GUID that can name no adapter they throw the error of a missing key.
std::string tcpip_interface_path(std::string_view guid);
std::string netbt_interface_path(std::string_view guid);

}  // namespace core
