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

using Lines = std::vector<std::string>;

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
    return cmdlet + " -Name " + powershell_exact_name(alias) + " -Confirm:$false -ErrorAction SilentlyContinue";
}

std::string netsh_adapter_script(const std::string& alias, const std::string& admin) {
    return "& netsh interface set interface name=" + powershell_double_quoted(alias) + " admin=" + admin;
}

std::string removal_script(const std::string& rule_name) {
    return "Remove-NetFirewallRule -DisplayName " + powershell_literal(rule_name) + " -ErrorAction SilentlyContinue";
}

// No connection name holds a double quote. PowerShell hands one to netsh unescaped, where it would end the name and let
// the rest pass for options.
bool can_be_connection_name(const std::string& alias) {
    return !alias.empty() && !platform::contains(alias, "\"");
}

// The steps of one kick, their log, and what they have yet to undo.
class Kick {
public:
    explicit Kick(std::string alias) : alias_(std::move(alias)) {}

    void block(const std::string& game_path) {
        const auto base_name = "MC_TEMP_BLOCK_" + std::to_string(platform::unix_time().count());
        for (const std::string direction : {"Outbound", "Inbound"}) {
            auto& rule =
                rules_.emplace_back(Rule{fmt::format("{}_{}", base_name, direction), direction, InForce::perhaps});
            const auto result = run_ps(fmt::format(
                "New-NetFirewallRule -DisplayName {} -Direction {} -Action Block -Program {} -Profile Any -ErrorAction SilentlyContinue",
                powershell_literal(rule.name), direction, powershell_literal(game_path)));
            log("[fw add " + direction + "] rc=", result);
            if (result.succeeded()) {
                rule.in_force = InForce::yes;
            }
        }
    }

    void close_connections() {
        const auto result = run_ps(CLOSE_SCRIPT);
        log("[close tcp] rc=", result);
        if (platform::equals_ignoring_case(result.out, "nocmdlet")) {
            note("[close tcp] Close-NetTCPConnection 不可用，改走斷網卡");
        }
    }

    void toggle_adapter(std::chrono::seconds down_time) {
        adapter_down_ = InForce::perhaps;
        const bool went_down = switch_adapter("[if down ", adapter_script("Disable-NetAdapter", alias_)) ||
                               switch_adapter("[if down (netsh) ", netsh_adapter_script(alias_, "disable"));
        if (went_down) {
            adapter_down_ = InForce::yes;
        }
        platform::sleep_for(down_time);
        const bool raised = switch_adapter("[if up ", adapter_script("Enable-NetAdapter", alias_));
        const bool raised_by_netsh =
            !raised && switch_adapter("[if up (netsh) ", netsh_adapter_script(alias_, "enable"));
        if (raised || raised_by_netsh || !went_down) {
            adapter_down_ = InForce::no;
        }
        toggled_ = went_down || raised_by_netsh;
    }

    void unblock() {
        bool done = true;
        for (auto& rule : rules_) {
            const auto result = run_ps(removal_script(rule.name));
            // Removing a rule that was never added fails too, and leaves nothing behind.
            if (result.succeeded() || rule.in_force != InForce::yes) {
                rule.in_force = InForce::no;
            } else {
                log("[fw del " + rule.direction + "] rc=", result);
                done = false;
            }
        }
        if (done) {
            note("[fw del] done");
        }
    }

    // Takes back what the steps left in force, because undoing it failed or an error cut them short. Gives a warning
    // for each thing that stays.
    [[nodiscard]] Lines undo_the_rest() {
        Lines warnings;
        if (stays_after_retry(adapter_down_, "[if up (retry) " + alias_, adapter_script("Enable-NetAdapter", alias_),
                              {"interface", "set", "interface", "name=" + alias_, "admin=enable"})) {
            warnings.push_back(
                fmt::format("[警告] 無法重新啟用網路介面卡「{}」，請在 Windows 的網路設定中手動啟用。", alias_));
        }
        for (const auto& rule : rules_) {
            if (stays_after_retry(rule.in_force, "[fw del (retry) " + rule.direction, removal_script(rule.name),
                                  {"advfirewall", "firewall", "delete", "rule", "name=" + rule.name})) {
                warnings.push_back(fmt::format(
                    "[警告] 無法移除封鎖遊戲的防火牆規則「{}」，請在 Windows 防火牆中手動刪除。", rule.name));
            }
        }
        return warnings;
    }

    void note_result() { note(std::string("[result] aggressive toggle=") + (toggled_ ? "True" : "False")); }

    [[nodiscard]] const Lines& lines() const { return lines_; }

private:
    // `perhaps`: the command was given and did not report success.
    enum class InForce { no, perhaps, yes };

    struct Rule {
        std::string name;
        std::string direction;
        InForce in_force;
    };

    void note(std::string line) { lines_.push_back(std::move(line)); }

    void log(const std::string& prefix, const platform::ToolResult& result) {
        note(fmt::format("{}{} {}", prefix, result.exit_code, result.err.empty() ? result.out : result.err));
    }

    bool switch_adapter(const std::string& title, const std::string& script) {
        const auto result = run_ps(script);
        log(title + alias_ + "] rc=", result);
        return result.succeeded();
    }

    // The trouble is often PowerShell itself, so netsh stands by and is started directly.
    bool stays_after_retry(InForce change, const std::string& title, const std::string& script,
                           const platform::Arguments& netsh_words) {
        if (change == InForce::no) {
            return false;
        }
        auto result = attempt([&] { return run_powershell(script); });
        if (!result.succeeded()) {
            result = attempt([&] { return platform::run_tool(platform::Tool::netsh, netsh_words); });
        }
        log(title + "] rc=", result);
        return !result.succeeded() && change == InForce::yes;
    }

    std::string alias_;
    std::vector<Rule> rules_;
    InForce adapter_down_ = InForce::no;
    bool toggled_ = false;
    Lines lines_;
};

}  // namespace

setter_result kick_minecraft_sessions(int seconds, const std::string& interface_alias, bool aggressive) {
    Kick kick(interface_alias);
    const auto steps = guarded("強制斷線失敗：", [&] {
        const auto game_path = find_game_path();
        if (!game_path.empty()) {
            kick.block(game_path);
        }
        kick.close_connections();
        if (aggressive && can_be_connection_name(interface_alias)) {
            kick.toggle_adapter(std::chrono::seconds(std::max(1, seconds)));
        }
        if (!game_path.empty()) {
            kick.unblock();
        }
        return "";
    });
    const auto warnings = kick.undo_the_rest();
    if (aggressive) {
        kick.note_result();
    }

    auto lines = steps.success ? kick.lines() : Lines{steps.msg};
    lines.insert(lines.end(), warnings.begin(), warnings.end());
    return {steps.success && warnings.empty(), platform::join(lines, "\n")};
}

Lines kick_warnings(std::string_view log) {
    auto lines = platform::split(log, '\n');
    std::erase_if(lines, [](const std::string& line) { return !line.starts_with("[警告] "); });
    return lines;
}

}  // namespace core
