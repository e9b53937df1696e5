#pragma once

#include <string>

#include "tests/simulated/tools.h"

// One entry for each tool, and what their models have in common.
namespace simulated {

using platform::Arguments;
using platform::ToolResult;

ToolResult arp(const Arguments& arguments);
ToolResult ipconfig(Tools& tools, const Arguments& arguments);
ToolResult nbtstat(const Tools& tools, const Arguments& arguments);
ToolResult netsh(Tools& tools, Arguments arguments);
ToolResult ping(const Tools& tools, const Arguments& arguments);
ToolResult powershell(Tools& tools, const Arguments& arguments);
ToolResult sc(const Tools& tools, const Arguments& arguments);
ToolResult wmic(Tools& tools, const Arguments& arguments);

inline std::string localized(const Tools& tools, const std::string& english, const std::string& chinese) {
    return tools.language == ToolLanguage::english ? english : chinese;
}

// Throws `UnknownCommand` for anything but a decimal number that fits.
int number(std::string_view word);

}  // namespace simulated
