#include "core/operations/tool_failure.h"

#include "platform/text.h"

namespace core {

std::string failure_detail(const platform::ToolResult& result, std::string_view fallback) {
    if (auto error = platform::trim(result.err); !error.empty()) {
        return error;
    }
    const auto output = platform::trim(result.out);
    return output.empty() ? std::string(fallback) : platform::trim(output.substr(0, output.find('\n')));
}

}  // namespace core
