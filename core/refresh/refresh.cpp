#include "core/refresh/refresh.h"

#include <optional>
#include <vector>

#include "core/adapters/connection_name.h"
#include "core/operations/powershell.h"
#include "core/operations/registry_paths.h"
#include "core/operations/tool_output.h"
#include "core/refresh/session_kick.h"
#include "platform/error.h"
#include "platform/registry.h"
#include "platform/text.h"

namespace core {
namespace {

using platform::contains;
using platform::to_lower;
using platform::Tool;
using platform::ToolResult;
using Blocks = std::vector<std::string>;

ToolResult run_cmd(Tool tool, const platform::Arguments& arguments) {
    return attempt([&] { return platform::run_tool(tool, arguments); });
}

std::string block(const std::string& prefix, const ToolResult& result) {
    return prefix + std::to_string(result.exit_code) + "\n" + (result.out.empty() ? result.err : result.out);
}

// In lower case; empty when PowerShell does not tell.
std::optional<std::string> ask_powershell(const std::string& script) {
    const auto result = attempt([&] { return run_powershell(script); });
    return result.succeeded() && !result.out.empty() ? std::optional(to_lower(result.out)) : std::nullopt;
}

std::string ask_netsh(const platform::Arguments& arguments) {
    const auto result = run_cmd(Tool::netsh, arguments);
    return normalized(result.out + "\n" + result.err);
}

bool is_connected(const std::string& alias) {
    const auto status = ask_powershell("(Get-NetAdapter -Name " + powershell_exact_name(alias) +
                                       " -ErrorAction SilentlyContinue).Status");
    if (status) {
        return *status == "up";
    }
    const auto listing = ask_netsh({"interface", "show", "interface", "name=" + alias});
    return contains_word(listing, "connected") || contains(listing, "已連線");
}

bool uses_dhcp(const std::string& alias) {
    const auto dhcp = ask_powershell("(Get-NetIPInterface -InterfaceAlias " + powershell_exact_name(alias) +
                                     " -AddressFamily IPv4 -ErrorAction SilentlyContinue).Dhcp");
    if (dhcp) {
        return contains(*dhcp, "enabled");
    }
    // The label stands there for a fixed address too: the value after it decides.
    const auto listing = ask_netsh({"interface", "ip", "show", "config", "name=" + alias});
    return contains_any(
        listing, {"dhcp:yes", "dhcp:是", "dhcp enabled:yes", "dhcp enabled:是", "dhcp 已啟用:yes", "dhcp 已啟用:是"});
}

// ipconfig reads wildcards and has no escape for them; the two tests let through only the name of a real adapter.
std::string renew_lease(const std::string& alias) {
    std::vector<std::string> reasons;
    if (!is_connected(alias)) {
        reasons.emplace_back("未連線");
    }
    if (!uses_dhcp(alias)) {
        reasons.emplace_back("非 DHCP");
    }
    if (!reasons.empty()) {
        return "[ipconfig /renew] 跳過：" + alias + "（" + platform::join(reasons, ", ") + "）";
    }
    return block("[ipconfig /renew " + alias + "] rc=", run_cmd(Tool::ipconfig, {"/renew", alias}));
}

void clear_arp_cache(Blocks& blocks) {
    const auto result = run_cmd(Tool::netsh, {"interface", "ip", "delete", "arpcache"});
    blocks.push_back(block("[netsh interface ip delete arpcache] rc=", result));
    if (!result.succeeded()) {
        blocks.push_back(block("[arp -d *] rc=", run_cmd(Tool::arp, {"-d", "*"})));
    }
}

bool is_netbios_active(const std::string& guid) {
    try {
        return platform::open_for_reading(netbt_interface_path(guid)).get_dword("NetbiosOptions") == 0U;
    } catch (const platform::Error&) {
        return false;
    }
}

// Windows lets the names be registered anew only once in two minutes.
bool is_cooling_down(const ToolResult& result) {
    const auto text = to_lower(result.out + result.err);
    return contains(text, "2 分鐘") || contains(text, "2 minute") || contains(text, "try again");
}

void refresh_netbios_names(const std::string& guid, Blocks& blocks) {
    if (!is_netbios_active(guid)) {
        blocks.emplace_back("[nbtstat] 介面 NetBIOS 已停用，略過名稱刷新。");
        return;
    }
    blocks.push_back(block("[nbtstat -R] rc=", run_cmd(Tool::nbtstat, {"-R"})));
    const auto result = run_cmd(Tool::nbtstat, {"-RR"});
    blocks.push_back(is_cooling_down(result) ? "[nbtstat -RR] 提示冷卻中，稍後自動生效（不影響設定）。"
                                             : block("[nbtstat -RR] rc=", result));
}

}  // namespace

setter_result use_settings_now(const std::string& guid, const std::string& display_name, bool auto_kick,
                               int kick_seconds) {
    return guarded("使用設定失敗：", [&] {
        const auto found_alias = get_interface_alias_by_guid(guid, display_name);
        const auto& alias = found_alias.empty() ? display_name : found_alias;

        Blocks blocks;
        if (auto_kick) {
            blocks.push_back("[強制斷線]\n" + kick_minecraft_sessions(kick_seconds, alias, true).msg);
        }
        blocks.push_back(block("[ipconfig /flushdns] rc=", run_cmd(Tool::ipconfig, {"/flushdns"})));
        blocks.push_back(renew_lease(alias));
        clear_arp_cache(blocks);
        blocks.push_back(block("[ipconfig /registerdns] rc=", run_cmd(Tool::ipconfig, {"/registerdns"})));
        refresh_netbios_names(guid, blocks);
        return platform::join(blocks, "\n\n");
    });
}

}  // namespace core
