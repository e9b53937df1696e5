// Recognises the few scripts that the program sends. It is no interpreter.

#include <algorithm>
#include <fstream>
#include <utility>

#include "platform/files.h"
#include "platform/text.h"
#include "tests/simulated/tools/families.h"
#include "tests/simulated/tools/script_reader.h"

namespace simulated {
namespace {

using Values = ScriptReader::Values;

ToolResult print(const std::string& text) {
    return {0, text + "\n"};
}

// A cmdlet whose error is silenced still fails the run when it is the last statement.
ToolResult silently(bool succeeded) {
    return {succeeded ? 0 : 1};
}

bool enables(const std::string& verb) {
    if (verb != "Enable" && verb != "Disable") {
        throw UnknownCommand();
    }
    return verb == "Enable";
}

// "*", "?" and "[abc]" are wildcards, and a backtick makes the next character an ordinary one.
bool matches(std::string_view pattern, std::string_view name) {
    if (pattern.starts_with('*')) {
        return matches(pattern.substr(1), name) || (!name.empty() && matches(pattern, name.substr(1)));
    }
    if (pattern.empty() || name.empty()) {
        return pattern.empty() && name.empty();
    }
    std::size_t length = 1;
    bool fits = pattern[0] == '?' || pattern[0] == name[0];
    if (pattern[0] == '`' && pattern.size() > 1) {
        length = 2;
        fits = pattern[1] == name[0];
    } else if (const auto end = pattern.find(']'); pattern[0] == '[' && end != std::string_view::npos) {
        length = end + 1;
        fits = pattern.substr(1, end - 1).find(name[0]) != std::string_view::npos;
    }
    return fits && matches(pattern.substr(length), name.substr(1));
}

// The cmdlets take an adapter's name as a pattern.
std::vector<AdapterState*> adapters_like(Tools& tools, const std::string& pattern) {
    std::vector<AdapterState*> found;
    for (auto& [guid, adapter] : tools.adapters) {
        if (matches(platform::to_lower(pattern), platform::to_lower(adapter.alias))) {
            found.push_back(&adapter);
        }
    }
    return found;
}

ToolResult adapter_name(Tools& tools, const Values& guids) {
    for (const auto& [guid, adapter] : tools.adapters) {
        if (platform::equals_ignoring_case(guid, guids[0]) || platform::equals_ignoring_case(guid, guids[1])) {
            return print(adapter.alias);
        }
    }
    return {};
}

ToolResult adapter_status(Tools& tools, const Values& values) {
    std::string lines;
    for (const auto* adapter : adapters_like(tools, values[0])) {
        const auto* link = adapter->connected ? "Up\n" : "Disconnected\n";
        lines += adapter->enabled ? link : "Disabled\n";
    }
    return {0, lines};
}

ToolResult adapter_dhcp(Tools& tools, const Values& values) {
    std::string lines;
    for (const auto* adapter : adapters_like(tools, values[0])) {
        if (adapter->enabled) {
            lines += adapter->dhcp ? "Enabled\n" : "Disabled\n";
        }
    }
    return {0, lines};
}

template <bool AdapterState::*feature>
ToolResult switch_adapter(Tools& tools, const Values& values) {
    const bool enable = enables(values[0]);
    const auto found = adapters_like(tools, values[1]);
    for (auto* adapter : found) {
        adapter->*feature = enable;
    }
    return silently(!found.empty());
}

ToolResult set_advanced_property(Tools& tools, const Values& values) {
    bool found = false;
    for (auto* adapter : adapters_like(tools, values[0])) {
        if (adapter->advanced.contains(values[1])) {
            adapter->advanced[values[1]] = number(values[2]);
            found = true;
        }
    }
    return silently(found);
}

ToolResult call_netsh(Tools& tools, const Values& values) {
    return netsh(tools, {"interface", "set", "interface", "name=" + values[0], "admin=" + values[1]});
}

ToolResult replace_qos_policy(Tools& tools, const Values& values) {
    const QosPolicy policy{values[1], number(values[2])};
    tools.qos_policies.erase(values[0]);
    if (policy.dscp < 0 || policy.dscp > 63) {
        return silently(false);
    }
    tools.qos_policies[values[0]] = policy;
    return print("\nName           : " + values[0] + "\nDSCPValue      : " + values[2] + "\n");
}

ToolResult add_firewall_rule(Tools& tools, const Values& values) {
    tools.firewall_rules.push_back({values[0], values[1], values[2]});
    return print("\nDisplayName : " + values[0] + "\nDirection   : " + values[1] + "\nAction      : Block\n");
}

ToolResult remove_firewall_rules(Tools& tools, const Values& values) {
    return silently(tools.remove_firewall_rules(values[0]));
}

bool is_named(const Process& process, const Values& names) {
    return std::ranges::any_of(names,
                               [&](const auto& name) { return platform::equals_ignoring_case(name, process.name); });
}

std::vector<Process*> processes_named(Tools& tools, const Values& names) {
    std::vector<Process*> found;
    for (auto& process : tools.processes) {
        if (is_named(process, names)) {
            found.push_back(&process);
        }
    }
    return found;
}

ToolResult process_path(Tools& tools, const Values& names) {
    const auto found = processes_named(tools, names);
    return found.empty() ? ToolResult() : print(found.front()->path);
}

ToolResult process_ids(Tools& tools, const Values& names) {
    std::string ids;
    for (const auto* process : processes_named(tools, names)) {
        ids += std::to_string(process->id) + "\n";
    }
    return {0, ids};
}

ToolResult set_priority(Tools& tools, const Values& values) {
    const auto found = processes_named(tools, {values.begin(), values.end() - 1});
    for (auto* process : found) {
        process->priority = values.back();
    }
    return print(std::to_string(found.size()));
}

ToolResult set_affinity(Tools& tools, const Values& values) {
    const auto process =
        std::ranges::find(tools.processes, platform::parse_integer(values[0]).value_or(-1), &Process::id);
    if (process == tools.processes.end()) {
        return {1, "", "Get-Process : Cannot find a process with the process identifier " + values[0] + ".\n"};
    }
    try {
        process->affinity = std::stoull(values[1]);
    } catch (const std::out_of_range&) {
        return {1, "", "Exception setting \"ProcessorAffinity\": the value is too large.\n"};
    }
    return {};
}

ToolResult stop_other_processes(Tools& tools, const Values& values) {
    const auto is_other = [&](const Process& process) {
        return is_named(process, {values[0]}) && process.id != number(values[1]);
    };
    return silently(std::erase_if(tools.processes, is_other) > 0);
}

ToolResult close_connections(Tools& tools, const Values& names) {
    if (!tools.has_close_tcp_connection) {
        return print("nocmdlet");
    }
    int closed = 0;
    for (auto* process : processes_named(tools, names)) {
        closed += std::exchange(process->connections, 0);
    }
    return print("closed=" + std::to_string(closed));
}

struct Script {
    std::string pattern;
    ToolResult (*run)(Tools&, const Values&);
};

const std::string SILENT = " -ErrorAction SilentlyContinue";

const std::vector<Script> SCRIPTS{
    {"(Get-NetAdapter | Where-Object { $_.InterfaceGuid -eq %s -or $_.InterfaceGuid -eq %s } | "
     "Select-Object -First 1 -ExpandProperty Name)",
     adapter_name},
    {"(Get-NetAdapter -Name %s" + SILENT + ").Status", adapter_status},
    {"(Get-NetIPInterface -InterfaceAlias %s -AddressFamily IPv4" + SILENT + ").Dhcp", adapter_dhcp},
    {"%w-NetAdapter -Name %s -Confirm:$false" + SILENT, switch_adapter<&AdapterState::enabled>},
    {"%w-NetAdapterRss -Name %s" + SILENT, switch_adapter<&AdapterState::rss>},
    {"%w-NetAdapterRsc -Name %s" + SILENT, switch_adapter<&AdapterState::rsc>},
    {"%w-NetAdapterPowerManagement -Name %s" + SILENT, switch_adapter<&AdapterState::power_management>},
    {"Set-NetAdapterAdvancedProperty -Name %s -DisplayName %s -RegistryValue %w -NoRestart" + SILENT,
     set_advanced_property},
    {"& netsh interface set interface name=%s admin=%w", call_netsh},
    {"$n=%s;if(Get-NetQosPolicy -Name $n" + SILENT + "){ Remove-NetQosPolicy -Name $n -Confirm:$false" + SILENT +
         "};New-NetQosPolicy -Name $n -IPDstPrefix %s -DSCPValue %w -NetworkProfile All -Precedence 127" + SILENT,
     replace_qos_policy},
    {"New-NetFirewallRule -DisplayName %s -Direction %w -Action Block -Program %s -Profile Any" + SILENT,
     add_firewall_rule},
    {"Remove-NetFirewallRule -DisplayName %s" + SILENT, remove_firewall_rules},
    {"(Get-Process -Name %w" + SILENT + " | Select-Object -First 1 -ExpandProperty Path)", process_path},
    {"(Get-Process -Name %s" + SILENT + ").Id", process_ids},
    {"$names=@(%l); $set=%s; $found=0; foreach($n in $names){ $p=Get-Process -Name $n" + SILENT +
         "; if($p){ $p | ForEach-Object { $_.PriorityClass=$set }; $found += $p.Count } }; Write-Output $found",
     set_priority},
    {"$(Get-Process -Id %w).ProcessorAffinity=%w", set_affinity},
    {"Get-Process -Name %s" + SILENT + " | Where-Object { $_.Id -ne %w } | Stop-Process -Force", stop_other_processes},
    {"$hasClose = (Get-Command Close-NetTCPConnection" + SILENT +
         ") -ne $null $closed = 0 if ($hasClose) { "
         "$names=@(%l) foreach($n in $names){ $p=Get-Process -Name $n" +
         SILENT +
         " if($p){ foreach($proc in $p){ "
         "$cons = @(Get-NetTCPConnection -State Established -OwningProcess $proc.Id" +
         SILENT +
         ") "
         "if($cons.Count -gt 0){ $cons | Close-NetTCPConnection -Confirm:$false" +
         SILENT + " $closed += $cons.Count } } } } 'closed=' + $closed } else { 'nocmdlet' }",
     close_connections},
};

Values expect(ScriptReader& reader, const std::string& pattern) {
    auto values = reader.next_statement() ? reader.read(pattern) : std::nullopt;
    if (!values) {
        throw UnknownCommand();
    }
    return *values;
}

ToolResult create_shortcut(ScriptReader reader) {
    const auto shell = "$" + expect(reader, "$%w = New-Object -ComObject WScript.Shell")[0];
    const auto created = expect(reader, "$%w = " + shell + ".CreateShortcut(%s)");
    const auto shortcut = "$" + created[0];
    std::string content;
    while (reader.next_statement()) {
        const auto property = reader.read(shortcut + ".%w = %s");
        if (!property) {
            break;
        }
        content += platform::join(*property, "=") + "\n";
    }
    expect(reader, shortcut + ".Save()");
    if (reader.next_statement()) {
        throw UnknownCommand();
    }
    if (!(std::ofstream(platform::to_path(created[1]), std::ios::binary) << content << std::flush)) {
        return {1, "", "Unable to save shortcut \"" + created[1] + "\".\n"};
    }
    return {};
}

}  // namespace

ToolResult powershell(Tools& tools, const Arguments& arguments) {
    const auto text = arguments.empty() ? "" : arguments.back();
    if (arguments != Arguments{"-NoProfile", "-Command", text} && arguments != Arguments{"-Command", text}) {
        throw UnknownCommand();
    }
    for (const auto& script : SCRIPTS) {
        ScriptReader reader(text);
        if (const auto values = reader.read(script.pattern); values && !reader.next_statement()) {
            return script.run(tools, *values);
        }
    }
    return create_shortcut(ScriptReader(text));
}

}  // namespace simulated
