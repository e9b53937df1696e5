#include "core/adapters/adapter_commands.h"

#include <chrono>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "core/operations/powershell.h"
#include "core/operations/tool_output.h"
#include "platform/clock.h"
#include "platform/process.h"
#include "platform/text.h"

namespace core {
namespace {

// The message of a failure is the bare reason.
setter_result set_admin_state(const std::string& interface_name, const std::string& state) {
    return guarded("", [&]() -> setter_result {
        const auto result =
            platform::run_tool(platform::Tool::netsh, {"interface", "set", "interface", interface_name, state});
        return {result.succeeded(), failure_detail(result, "未知錯誤或權限不足")};
    });
}

std::string adapter_command(std::string_view cmdlet, const std::string& alias, std::string_view options = "") {
    return fmt::format("{} -Name {}{} -ErrorAction SilentlyContinue", cmdlet, powershell_exact_name(alias), options);
}

std::string property_off_command(const std::string& alias, std::string_view display_name) {
    return adapter_command("Set-NetAdapterAdvancedProperty", alias,
                           " -DisplayName " + powershell_literal(display_name) + " -RegistryValue 0 -NoRestart");
}

std::vector<std::string> power_commands(const std::string& alias, bool disable) {
    if (!disable) {
        return {adapter_command("Enable-NetAdapterPowerManagement", alias)};
    }
    return {
        adapter_command("Disable-NetAdapterPowerManagement", alias),
        property_off_command(alias, "Energy Efficient Ethernet"),
        property_off_command(alias, "Green Ethernet"),
    };
}

}  // namespace

setter_result restart_network_adapter(const std::string& interface_name) {
    const auto disabled = set_admin_state(interface_name, "admin=disable");
    platform::sleep_for(std::chrono::seconds(1));
    const auto enabled = set_admin_state(interface_name, "admin=enable");
    if (disabled.success && enabled.success) {
        return {true, "'" + interface_name + "' 網路介面卡已重啟。"};
    }
    return {false, "重啟網路介面卡失敗。\n錯誤: " + (disabled.success ? enabled.msg : disabled.msg)};
}

setter_result set_adapter_rss_rsc_ps(const std::string& interface_alias, bool rss_enable, bool rsc_enable) {
    if (interface_alias.empty()) {
        return {true, "未提供介面別名，已跳過 NIC RSS/RSC。"};
    }
    return guarded("設定 NIC RSS/RSC（PowerShell）失敗：", [&] {
        const auto rss = run_powershell(
            adapter_command(rss_enable ? "Enable-NetAdapterRss" : "Disable-NetAdapterRss", interface_alias));
        const auto rsc = run_powershell(
            adapter_command(rsc_enable ? "Enable-NetAdapterRsc" : "Disable-NetAdapterRsc", interface_alias));
        return fmt::format("NIC RSS={}, RSC={} 已嘗試（{}/{}）", rss_enable ? "True" : "False",
                           rsc_enable ? "True" : "False", rss.exit_code, rsc.exit_code);
    });
}

setter_result set_adapter_power_latency(const std::string& interface_alias, bool disable) {
    if (interface_alias.empty()) {
        return {true, "未提供介面別名，已跳過 NIC 省電。"};
    }
    return guarded("設定 NIC 省電/EEE 失敗：", [&] {
        std::vector<std::string> report;
        for (const auto& command : power_commands(interface_alias, disable)) {
            report.push_back(fmt::format("{} -> {}", command, run_powershell(command).exit_code));
        }
        return platform::join(report, " / ");
    });
}

}  // namespace core
