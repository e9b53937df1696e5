#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/operations/setter_result.h"

namespace core {

// Makes the running game drop its connections: blocks it in the firewall, closes its TCP connections and, when
// `aggressive` and an adapter is named, takes that adapter down for `seconds` (at least one). The rules go and the
// adapter comes back on every way out. A success holds one log line for each command, failed ones included.
// A rule or an adapter that cannot be put back makes it a failure, whose text ends with a warning that names it.
setter_result kick_minecraft_sessions(int seconds = 2, const std::string& interface_alias = "", bool aggressive = true);

// Those warnings, out of the kick's text or of a log that holds it.
std::vector<std::string> kick_warnings(std::string_view log);

}  // namespace core
