#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/process.h"

namespace core {

// Without the white space around it; empty when the text begins with a blank line.
std::string first_line(std::string_view text);

// Without the white space around its two texts.
platform::ToolResult trimmed(const platform::ToolResult& result);

// Runs a tool and gives its trimmed result. Any error becomes the exit status -1, with its text as standard error.
platform::ToolResult attempt(const std::function<platform::ToolResult()>& run);

}  // namespace core
