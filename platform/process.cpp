#include "platform/process.h"

#include "platform/text.h"

namespace platform {
namespace {

// Backslashes are ordinary characters unless a double quote follows them; then they, and the quote, are escaped.
std::string quote_argument(const std::string& word) {
    const bool needs_quotes = word.empty() || word.find_first_of(" \t\n\v") != std::string::npos;
    std::string escaped;
    std::size_t backslashes = 0;
    for (const char c : word) {
        if (c == '"') {
            escaped.append(backslashes + 1, '\\');
        }
        backslashes = c == '\\' ? backslashes + 1 : 0;
        escaped += c;
    }
    return needs_quotes ? '"' + escaped + std::string(backslashes, '\\') + '"' : escaped;
}

}  // namespace

std::string_view tool_name(Tool tool) {
    switch (tool) {
        case Tool::arp:
            return "arp";
        case Tool::ipconfig:
            return "ipconfig";
        case Tool::nbtstat:
            return "nbtstat";
        case Tool::netsh:
            return "netsh";
        case Tool::ping:
            return "ping";
        case Tool::powershell:
            return "powershell";
        case Tool::sc:
            return "sc";
        case Tool::wmic:
            return "wmic";
    }
    return {};
}

std::string command_line(const Arguments& words) {
    Arguments quoted;
    for (const auto& word : words) {
        quoted.push_back(quote_argument(word));
    }
    return join(quoted, " ");
}

}  // namespace platform
