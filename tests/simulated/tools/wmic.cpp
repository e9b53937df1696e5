#include <algorithm>

#include "platform/error.h"
#include "platform/text.h"
#include "tests/simulated/tools/families.h"

namespace simulated {
namespace {

const Settings PRIORITY_CLASSES{{"256", "Realtime"}, {"128", "High"},          {"32768", "AboveNormal"},
                                {"32", "Normal"},    {"16384", "BelowNormal"}, {"64", "Idle"}};

void skip(std::string_view& text, std::string_view expected) {
    if (!text.starts_with(expected)) {
        throw UnknownCommand();
    }
    text.remove_prefix(expected.size());
}

// The values of "property='a' or property='b'", in lower case. In WQL a backslash escapes the next character.
std::vector<std::string> wanted_values(std::string_view condition, const std::string& property) {
    std::vector<std::string> values;
    do {
        skip(condition, (values.empty() ? "" : " or ") + property + "='");
        std::string value;
        for (; condition.size() > 1 && condition.front() != '\''; condition.remove_prefix(1)) {
            condition.remove_prefix(condition.front() == '\\' ? 1 : 0);
            value += condition.front();
        }
        skip(condition, "'");
        values.push_back(platform::to_lower(value));
    } while (!condition.empty());
    return values;
}

ToolResult no_instances(const Tools& tools) {
    return {0, "\n", localized(tools, "No Instance(s) Available.\n", "沒有可用的執行個體。\n")};
}

ToolResult connection_name(const Tools& tools, const std::string& condition) {
    const auto guids = wanted_values(condition, "GUID");
    for (const auto& [guid, adapter] : tools.adapters) {
        if (std::ranges::count(guids, platform::to_lower(guid)) > 0) {
            return {0, "\n\nNetConnectionID=" + adapter.alias + "\n\n\n"};
        }
    }
    return no_instances(tools);
}

ToolResult call_on_processes(Tools& tools, const std::string& condition, const Arguments& call) {
    const std::string except = " and ProcessId!=";
    const auto names_end = condition.rfind(except);
    const int spared = names_end == std::string::npos ? -1 : number(condition.substr(names_end + except.size()));
    const auto names = wanted_values(condition.substr(0, names_end), "name");
    const auto is_wanted = [&](const Process& process) {
        return process.id != spared && std::ranges::count(names, platform::to_lower(process.name) + ".exe") > 0;
    };
    const bool found = std::ranges::any_of(tools.processes, is_wanted);
    if (call == Arguments{"call", "terminate"}) {
        std::erase_if(tools.processes, is_wanted);
    } else if (call.size() == 3 && call[0] == "call" && call[1] == "setpriority" &&
               PRIORITY_CLASSES.contains(call[2])) {
        for (auto& process : tools.processes) {
            process.priority = is_wanted(process) ? PRIORITY_CLASSES.at(call[2]) : process.priority;
        }
    } else {
        throw UnknownCommand();
    }
    return found ? ToolResult{0, localized(tools, "Method execution successful.\n", "方法執行成功。\n")}
                 : no_instances(tools);
}

}  // namespace

ToolResult wmic(Tools& tools, const Arguments& arguments) {
    if (!tools.has_wmic) {
        throw platform::Error(platform::Error::Kind::not_found, "The system cannot find the file specified.");
    }
    if (arguments.size() > 3 && arguments[1] == "where") {
        const Arguments action(arguments.begin() + 3, arguments.end());
        if (arguments[0] == "process") {
            return call_on_processes(tools, arguments[2], action);
        }
        if (arguments[0] == "nic" && action == Arguments{"get", "NetConnectionID", "/value"}) {
            return connection_name(tools, arguments[2]);
        }
    }
    throw UnknownCommand();
}

}  // namespace simulated
