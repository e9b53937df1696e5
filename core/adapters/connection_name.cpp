#include "core/adapters/connection_name.h"

#include <functional>
#include <optional>
#include <string_view>

#include "core/operations/powershell.h"
#include "core/operations/tool_output.h"
#include "core/operations/wql.h"
#include "platform/process.h"
#include "platform/text.h"

namespace core {
namespace {

// What a tool printed, trimmed; nothing when it failed or could not be started.
std::string run(const std::function<platform::ToolResult()>& start_tool) {
    const auto result = attempt(start_tool);
    return result.succeeded() ? result.out : "";
}

std::string without_braces(const std::string& guid) {
    const auto first = guid.find_first_not_of("{}");
    return first == std::string::npos ? "" : guid.substr(first, guid.find_last_not_of("{}") - first + 1);
}

std::optional<std::string> ask_powershell(const std::string& bare_guid) {
    const auto script = "(Get-NetAdapter | Where-Object { $_.InterfaceGuid -eq " + powershell_literal(bare_guid) +
                        " -or $_.InterfaceGuid -eq " + powershell_literal("{" + bare_guid + "}") +
                        " } | Select-Object -First 1 -ExpandProperty Name)";
    const auto out = run([&] { return run_powershell(script); });
    return out.empty() ? std::nullopt : std::optional(first_line(out));
}

std::optional<std::string> ask_wmic(const std::string& bare_guid) {
    constexpr std::string_view LABEL = "NetConnectionID=";
    const platform::Arguments query{"nic", "where",           "GUID=" + wql_literal(bare_guid),
                                    "get", "NetConnectionID", "/value"};
    const auto out = run([&] { return platform::run_tool(platform::Tool::wmic, query); });
    const auto label = out.find(LABEL);
    return label == std::string::npos ? std::nullopt : std::optional(first_line(out.substr(label + LABEL.size())));
}

}  // namespace

std::string get_interface_alias_by_guid(const std::string& guid, const std::string& fallback_name) {
    const auto bare_guid = without_braces(guid);
    if (const auto alias = ask_powershell(bare_guid)) {
        return *alias;
    }
    return ask_wmic(bare_guid).value_or(fallback_name);
}

}  // namespace core
