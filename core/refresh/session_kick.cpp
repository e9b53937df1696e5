#include "core/refresh/session_kick.h"

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/operations/powershell.h"
#include "core/operations/tool_output.h"
#include "platform/clock.h"
#include "platform/text.h"

namespace core {
namespace {

constexpr const char* CLOSE_SCRIPT =
    R"($hasClose = (Get-Command Close-NetTCPConnection -ErrorAction SilentlyContinue) -ne $null
$closed = 0
if ($hasClose) {
  $names=@('javaw','java','Minecraft.Windows')
  foreach($n in $names){
    $p=Get-Process -Name $n -ErrorAction SilentlyContinue
    if($p){
      foreach($proc in $p){
        $cons = @(Get-NetTCPConnection -State Established -OwningProcess $proc.Id -ErrorAction SilentlyContinue)
        if($cons.Count -gt 0){
          $cons | Close-NetTCPConnection -Confirm:$false -ErrorAction SilentlyContinue
          $closed += $cons.Count
        }
      }
    }
  }
  'closed=' + $closed
} else {
  'nocmdlet'
})";

platform::ToolResult run_ps(const std::string& cmd) {
    return trimmed(run_powershell(cmd));
}

// Empty when the game is not running.
std::string find_game_path() {
    for (const std::string name : {"javaw", "java"}) {
        const auto result = run_ps("(Get-Process -Name " + name +
                                   " -ErrorAction SilentlyContinue | Select-Object -First 1 -ExpandProperty Path)");
        if (result.succeeded() && !result.out.empty()) {
            return result.out;
        }
    }
    return "";
}

std::string adapter_script(const std::string& cmdlet, const std::string& alias) {
    return cmdlet + " -Name " + powershell_literal(alias) + " -Confirm:$false -ErrorAction SilentlyContinue";
}

std::string netsh_adapter_script(const std::string& alias, const std::string& admin) {
    return "& netsh interface set interface name=" + powershell_double_quoted(alias) + " admin=" + admin;
}

std::string removal_script(const std::string& rule_name) {
    return "Remove-NetFirewallRule -DisplayName " + powershell_literal(rule_name) + " -ErrorAction SilentlyContinue";
}

// The error that cuts a kick short is mostly that PowerShell no longer starts, so netsh stands by.
void undo(const std::string& script, const platform::Arguments& netsh_words) {
    if (!attempt([&] { return run_powershell(script); }).succeeded()) {
        attempt([&] { return platform::run_tool(platform::Tool::netsh, netsh_words); });
    }
}

// The steps of one kick and their log. What is still in force when it is destroyed is undone.
class Kick {
public:
    explicit Kick(std::string alias) : alias_(std::move(alias)) {}
    Kick(const Kick&) = delete;
    Kick& operator=(const Kick&) = delete;

    ~Kick() {
        if (adapter_may_be_down_) {
            undo(adapter_script("Enable-NetAdapter", alias_),
                 {"interface", "set", "interface", "name=" + alias_, "admin=enable"});
        }
        for (const auto& rule : rules_) {
            undo(removal_script(rule.name), {"advfirewall", "firewall", "delete", "rule", "name=" + rule.name});
        }
    }

    void block(const std::string& game_path) {
        const auto base_name = "MC_TEMP_BLOCK_" + std::to_string(platform::unix_time().count());
        for (const std::string direction : {"Outbound", "Inbound"}) {
            const auto name = fmt::format("{}_{}", base_name, direction);
            rules_.push_back({name, direction});
            log("[fw add " + direction + "] rc=",
                run_ps(fmt::format(
                    "New-NetFirewallRule -DisplayName {} -Direction {} -Action Block -Program {} -Profile Any -ErrorAction SilentlyContinue",
                    powershell_literal(name), direction, powershell_literal(game_path))));
        }
    }

    void close_connections() {
        const auto result = run_ps(CLOSE_SCRIPT);
        log("[close tcp] rc=", result);
        if (platform::equals_ignoring_case(result.out, "nocmdlet")) {
            note("[close tcp] Close-NetTCPConnection 不可用，改走斷網卡");
        }
    }

    // True when the adapter went down, or when netsh had to bring it up.
    bool toggle_adapter(std::chrono::seconds down_time) {
        adapter_may_be_down_ = true;
        const bool went_down = switch_adapter("[if down ", adapter_script("Disable-NetAdapter", alias_)) ||
                               switch_adapter("[if down (netsh) ", netsh_adapter_script(alias_, "disable"));
        platform::sleep_for(down_time);
        const bool raised_by_netsh = !switch_adapter("[if up ", adapter_script("Enable-NetAdapter", alias_)) &&
                                     switch_adapter("[if up (netsh) ", netsh_adapter_script(alias_, "enable"));
        adapter_may_be_down_ = false;
        return went_down || raised_by_netsh;
    }

    void unblock() {
        bool done = !rules_.empty();
        for (; !rules_.empty(); rules_.erase(rules_.begin())) {
            if (const auto result = run_ps(removal_script(rules_.front().name)); !result.succeeded()) {
                log("[fw del " + rules_.front().direction + "] rc=", result);
                done = false;
            }
        }
        if (done) {
            note("[fw del] done");
        }
    }

    void note(std::string line) { lines_.push_back(std::move(line)); }

    [[nodiscard]] std::string log_text() const { return platform::join(lines_, "\n"); }

private:
    struct Rule {
        std::string name;
        std::string direction;
    };

    void log(const std::string& prefix, const platform::ToolResult& result) {
        note(fmt::format("{}{} {}", prefix, result.exit_code, result.err.empty() ? result.out : result.err));
    }

    bool switch_adapter(const std::string& title, const std::string& script) {
        const auto result = run_ps(script);
        log(title + alias_ + "] rc=", result);
        return result.succeeded();
    }

    std::string alias_;
    std::vector<Rule> rules_;
    bool adapter_may_be_down_ = false;
    std::vector<std::string> lines_;
};

}  // namespace

setter_result kick_minecraft_sessions(int seconds, const std::string& interface_alias, bool aggressive) {
    return guarded("強制斷線失敗：", [&] {
        Kick kick(interface_alias);
        if (const auto game_path = find_game_path(); !game_path.empty()) {
            kick.block(game_path);
        }
        kick.close_connections();
        const bool toggled =
            aggressive && !interface_alias.empty() && kick.toggle_adapter(std::chrono::seconds(std::max(1, seconds)));
        kick.unblock();
        if (aggressive) {
            kick.note(std::string("[result] aggressive toggle=") + (toggled ? "True" : "False"));
        }
        return kick.log_text();
    });
}

}  // namespace core
