#pragma once

#include <string>

namespace core {

// The name under which netsh and PowerShell know an adapter, or `fallback_name` when neither PowerShell nor wmic tells
// it. Never throws. Slow, since it starts those tools: ask once for each action.
std::string get_interface_alias_by_guid(const std::string& guid, const std::string& fallback_name = "");

}  // namespace core
