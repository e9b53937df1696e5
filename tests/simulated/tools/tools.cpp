#include <utility>

#include <fmt/format.h>

#include "platform/text.h"
#include "tests/simulated/tools/families.h"

namespace simulated {

int number(std::string_view word) {
    const auto value = platform::parse_integer(word);
    if (!value || !std::in_range<int>(*value)) {
        throw UnknownCommand();
    }
    return static_cast<int>(*value);
}

AdapterState* Tools::adapter_named(std::string_view alias) {
    for (auto& [guid, state] : adapters) {
        if (platform::equals_ignoring_case(state.alias, alias)) {
            return &state;
        }
    }
    return nullptr;
}

Process& Tools::start_process(const std::string& name) {
    const int id = processes.empty() ? 4000 : processes.back().id + 4;
    return processes.emplace_back(Process{id, name, R"(C:\Program Files\Java\bin\)" + name + ".exe"});
}

bool Tools::remove_firewall_rules(const std::string& name) {
    return std::erase_if(firewall_rules, [&](const auto& rule) { return rule.name == name; }) > 0;
}

Settings Tools::netsh_settings() const {
    auto settings = tcp_globals;
    for (const auto& [protocol, range] : dynamic_ports) {
        settings["dynamicport " + protocol] = fmt::format("start={} num={}", range.start, range.count);
    }
    for (const auto& [guid, state] : adapters) {
        settings["mtu " + state.alias] = std::to_string(state.mtu);
    }
    return settings;
}

ToolResult Tools::run(platform::Tool tool, const Arguments& arguments) {
    using platform::Tool;
    switch (tool) {
        case Tool::arp:
            return arp(arguments);
        case Tool::ipconfig:
            return ipconfig(*this, arguments);
        case Tool::nbtstat:
            return nbtstat(*this, arguments);
        case Tool::netsh:
            return netsh(*this, arguments);
        case Tool::ping:
            return ping(*this, arguments);
        case Tool::powershell:
            return powershell(*this, arguments);
        case Tool::sc:
            return sc(*this, arguments);
        case Tool::wmic:
            return wmic(*this, arguments);
    }
    throw UnknownCommand();
}

}  // namespace simulated
