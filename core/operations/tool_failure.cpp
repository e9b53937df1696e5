#include "core/operations/tool_failure.h"

#include "core/operations/tool_output.h"

namespace core {

std::string failure_detail(const platform::ToolResult& result, std::string_view fallback) {
    const auto said = trimmed(result);
    if (!said.err.empty()) {
        return said.err;
    }
    return said.out.empty() ? std::string(fallback) : first_line(said.out);
}

}  // namespace core
