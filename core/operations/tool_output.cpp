#include "core/operations/tool_output.h"

#include <exception>

#include "platform/text.h"

namespace core {

std::string first_line(std::string_view text) {
    return platform::trim(text.substr(0, text.find('\n')));
}

platform::ToolResult trimmed(const platform::ToolResult& result) {
    return {result.exit_code, platform::trim(result.out), platform::trim(result.err)};
}

platform::ToolResult attempt(const std::function<platform::ToolResult()>& run) {
    try {
        return trimmed(run());
    } catch (const std::exception& error) {
        return {-1, "", error.what()};
    }
}

}  // namespace core
