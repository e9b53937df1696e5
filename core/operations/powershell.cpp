#include "core/operations/powershell.h"

#include "platform/text.h"

namespace core {

std::string powershell_literal(std::string_view text) {
    std::string content(text);
    // PowerShell ends a string at the typographic single quotes too.
    for (const std::string quote : {"'", "\u2018", "\u2019", "\u201A", "\u201B"}) {
        content = platform::replace_all(content, quote, quote + quote);
    }
    return "'" + content + "'";
}

std::string powershell_double_quoted(std::string_view text) {
    std::string content(text);
    for (const std::string special : {"`", "$", "\"", "\u201C", "\u201D", "\u201E"}) {
        content = platform::replace_all(content, special, "`" + special);
    }
    return '"' + content + '"';
}

platform::ToolResult run_powershell(const std::string& script) {
    return platform::run_tool(platform::Tool::powershell, {"-NoProfile", "-Command", script});
}

}  // namespace core
