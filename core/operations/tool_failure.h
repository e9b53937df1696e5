#pragma once

#include <string>
#include <string_view>

#include "platform/process.h"

namespace core {

// Why a tool failed, trimmed: its standard error, else the first line of its standard output that is not blank (netsh
// gives its reason there, with a page of usage after it), else `fallback`.
std::string failure_detail(const platform::ToolResult& result, std::string_view fallback);

}  // namespace core
