#include "core/operations/powershell.h"

#include <initializer_list>

#include "platform/text.h"

namespace core {
namespace {

// Puts PowerShell's escape character, the backtick, before itself and before each of `specials`.
std::string escaped(std::string_view text, std::initializer_list<std::string_view> specials) {
    auto content = platform::replace_all(text, "`", "``");
    for (const auto special : specials) {
        content = platform::replace_all(content, special, std::string("`").append(special));
    }
    return content;
}

}  // namespace

std::string powershell_literal(std::string_view text) {
    std::string content(text);
    // PowerShell ends a string at the typographic single quotes too.
    for (const std::string_view quote : {"'", "\u2018", "\u2019", "\u201A", "\u201B"}) {
        content = platform::replace_all(content, quote, std::string(quote).append(quote));
    }
    return "'" + content + "'";
}

std::string powershell_exact_name(std::string_view name) {
    return powershell_literal(escaped(name, {"*", "?", "[", "]"}));
}

std::string powershell_double_quoted(std::string_view text) {
    return '"' + escaped(text, {"$", "\"", "\u201C", "\u201D", "\u201E"}) + '"';
}

platform::ToolResult run_powershell(const std::string& script) {
    return platform::run_tool(platform::Tool::powershell, {"-NoProfile", "-Command", script});
}

}  // namespace core
