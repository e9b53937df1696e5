#pragma once

#include <string>

#include "core/operations/setter_result.h"

namespace core {

// How long the window and the API keep the game cut off after they have applied something.
inline constexpr int BRIEF_KICK_SECONDS = 1;

// Makes new settings take effect on an adapter without a restart: kicks the game if asked to, renews the DHCP lease and
// clears the DNS, ARP and NetBIOS caches. `display_name` serves when the adapter's connection name cannot be found.
// A success holds the log, one block for each tool; a tool that fails is logged and stops nothing.
setter_result use_settings_now(const std::string& guid, const std::string& display_name, bool auto_kick = false,
                               int kick_seconds = 5);

}  // namespace core
