#pragma once

#include <string>
#include <string_view>

#include "platform/process.h"

namespace core {

// `text` as a single-quoted PowerShell string, quotes included. Every value that enters a script goes through here.
std::string powershell_literal(std::string_view text);

platform::ToolResult run_powershell(const std::string& script);

}  // namespace core
