#pragma once

#include <string>

#include "core/operations/setter_result.h"

// What netsh and PowerShell do to an adapter, which they know by its connection name.
namespace core {

// Disables the adapter and enables it a second later. Enabling is tried whatever became of disabling.
setter_result restart_network_adapter(const std::string& interface_name);

// Many adapters lack these features, so the commands' exit codes are reported and not judged. An empty alias is a step
// skipped.
setter_result set_adapter_rss_rsc_ps(const std::string& interface_alias, bool rss_enable = true,
                                     bool rsc_enable = false);
setter_result set_adapter_power_latency(const std::string& interface_alias, bool disable = true);

}  // namespace core
