#pragma once

#include <string>
#include <string_view>

#include "platform/process.h"

namespace core {

// `text` as a single-quoted PowerShell string, quotes included. No value enters a script unquoted.
std::string powershell_literal(std::string_view text);

// The same for a parameter that reads wildcards, such as the -Name of the adapter cmdlets: it matches `name` alone.
std::string powershell_exact_name(std::string_view name);

// `text` as a double-quoted string in which nothing is expanded.
std::string powershell_double_quoted(std::string_view text);

platform::ToolResult run_powershell(const std::string& script);

}  // namespace core
