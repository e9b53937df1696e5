#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/operations/registry_paths.h"
#include "tests/simulated/machine_test.h"

// Reads back what a profile left on the machine, whose wired adapter is the one being tuned.
namespace simulated {

inline constexpr const char* GUID = ETHERNET.guid;

// -1 for a value that is missing.
inline std::int64_t stored_number(std::string_view path, std::string_view name) {
    const auto value = machine().registry.get(path, name);
    return value ? std::int64_t{std::get<std::uint32_t>(*value)} : -1;
}

inline std::int64_t tcpip_value(std::string_view name) {
    return stored_number(core::TCPIP_PARAMETERS, name);
}

inline std::int64_t interface_value(std::string_view name) {
    return stored_number(core::tcpip_interface_path(GUID), name);
}

inline std::string driver_value(std::string_view name) {
    return std::get<std::string>(machine().registry.get(ETHERNET.driver_key, name).value());
}

inline bool netsh_enables(const std::string& setting) {
    return machine().tools.tcp_globals.at(setting) == "enabled";
}

inline bool sockets_flush() {
    return stored_number(core::AFD_PARAMETERS, "DefaultSendWindow") == 0;
}

inline bool games_task_idles() {
    return stored_number(core::GAMES_TASK, "Priority") == 0;
}

}  // namespace simulated
