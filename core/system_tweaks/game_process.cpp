/*
 * Raises the priority of the game's processes and binds them to chosen processors, by running
 * system tools on whatever processes exist at that moment. The priority path works out the names
 * to look for, then tries PowerShell and, if that is not found, WMIC. The affinity path uses
 * PowerShell alone: it first collects process ids, then sets the same mask on each. Both return a
 * message, also when no process was found.
 */
#include "core/system_tweaks/game_process.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "core/operations/powershell.h"
#include "core/operations/wql.h"
#include "platform/error.h"
#include "platform/process.h"
#include "platform/text.h"
#include "platform/timer.h"

namespace core {
namespace {

using Names = std::vector<std::string>;

constexpr std::string_view EXE = ".exe";

// One priority class in the two forms the tools take: PowerShell wants its name, WMIC its number.
struct PriorityLevel {
    std::string_view ps_level;
    std::string_view wmic_level;
};

// Stands apart from the table because it is also the answer for a word the table does not have.
constexpr PriorityLevel HIGH{"High", "128"};

constexpr std::array<PriorityLevel, 6> PRIORITY_LEVELS{{
    {"Realtime", "256"},
    HIGH,
    {"AboveNormal", "32768"},
    {"Normal", "32"},
    {"BelowNormal", "16384"},
    {"Idle", "64"},
}};

PriorityLevel priority_level(std::string_view priority) {
    const auto* const level = std::ranges::find_if(PRIORITY_LEVELS, [&](const PriorityLevel& known) {
        return platform::equals_ignoring_case(known.ps_level, priority);
    });
    return level == PRIORITY_LEVELS.end() ? HIGH : *level;
}

// "JavaW.EXE" gives "JavaW" and "java". The lower-case copy serves only to find the suffix, so the
// name keeps its own letters, and the suffix goes because both tools' callers start from the bare
// name.
Names priority_targets(std::string_view process_name) {
    if (platform::to_lower(process_name).ends_with(EXE)) {
        process_name.remove_suffix(EXE.size());
    }
    auto base = platform::trim(process_name);
    // Also reached for ".exe" alone, which has nothing left once the suffix is gone.
    if (base.empty()) {
        base = "javaw";
    }
    return platform::equals_ignoring_case(base, "javaw") ? Names{base, "java"} : Names{base};
}

std::string prioritize_with_powershell(const Names& targets, const std::string& priority) {
    Names literals;
    for (const auto& target : targets) {
        // The names become part of a script, so each is turned into a PowerShell literal first.
        literals.push_back(powershell_literal(target));
    }
    const auto ps_level = priority_level(priority).ps_level;
    const auto result = run_powershell(
        "$names=@(" + platform::join(literals, ",") + "); $set=" + powershell_literal(ps_level) +
        "; $found=0; foreach($n in $names){ $p=Get-Process -Name $n -ErrorAction SilentlyContinue; "
        "if($p){ $p | ForEach-Object { $_.PriorityClass=$set }; $found += $p.Count } }; Write-Output $found");

    const auto out = platform::trim(result.out);
    // The script ends by printing how many processes it found. Output that is not purely digits
    // counts as 0 and gives the message that nothing was found.
    const auto count = platform::is_digits(out) ? platform::parse_integer(out).value_or(0) : 0;
    const auto names = platform::join(targets, ", ");
    return count > 0 ? fmt::format("已將 {} 優先級設為 {}（{} 個進程）。", names, ps_level, count)
                     : fmt::format("未偵測到 {}，優先級提升已跳過。", names);
}

std::string prioritize_with_wmic(const Names& targets, const std::string& priority) {
    Names conditions;
    for (const auto& target : targets) {
        // WMIC matches full image names, so the extension taken off earlier is put back.
        conditions.push_back("name=" + wql_literal(target + std::string(EXE)));
    }
    // The tool's result is not looked at, which is why the message speaks only of an attempt.
    platform::run_tool(platform::Tool::wmic, {"process", "where", platform::join(conditions, " or "), "call",
                                              "setpriority", std::string(priority_level(priority).wmic_level)});
    return fmt::format("已嘗試以 WMIC 將 {} 優先級設為 {}。如無進程則自動跳過。", platform::join(targets, ", "),
                       priority);
}

std::string prioritize_with_first_tool_present(const Names& targets, const std::string& priority) {
    // The order is the preference: the first tool that runs without throwing ends the loop.
    for (const auto prioritize : {prioritize_with_powershell, prioritize_with_wmic}) {
        try {
            return prioritize(targets, priority);
        } catch (const platform::Error& error) {
            // Only a missing tool leads on to the next one. Any other error goes up to
            // skipped_on_error in the caller, without a try with WMIC.
            if (error.kind() != platform::Error::Kind::not_found) {
                throw;
            }
        }
    }
    return "系統無 PowerShell/WMIC 或受限制，已跳過進程優先級提升。";
}

// Unlike `run_powershell`, this lets PowerShell load the user's profile script first.
platform::ToolResult run_powershell_with_profile(const std::string& script) {
    return platform::run_tool(platform::Tool::powershell, {"-Command", script});
}

std::vector<std::string> process_ids(const std::string& process_name) {
    // Get-Process expects names without the extension.
    const auto name = powershell_literal(platform::replace_all(process_name, EXE, ""));
    const auto result =
        run_powershell_with_profile("(Get-Process -Name " + name + " -ErrorAction SilentlyContinue).Id");
    // The user's profile may print anything before the ids, which come one to a line.
    std::vector<std::string> pids;
    for (const auto& line : platform::split(result.out, '\n')) {
        // Trimming comes before the test, since a carriage return left at the end of a line would
        // make it fail.
        if (const auto pid = platform::trim(line); platform::is_digits(pid)) {
            pids.push_back(pid);
        }
    }
    return pids;
}

// With 8 processors the upper half is 4 to 7, mask 0xf0, and all of them give 0xff. An odd count
// puts the extra one in the upper half: 5 gives processors 2 to 4, mask 0x1c. A single processor
// is still chosen, as 1 / 2 is 0.
std::uint64_t affinity_mask(bool upper_half_only) {
    // A mask describes one processor group, and a group has no more processors than the mask has bits.
    constexpr int MASK_BITS = 64;
    const int core_count = std::min(platform::logical_processor_count(), MASK_BITS);
    std::uint64_t mask = 0;
    for (int processor = upper_half_only ? core_count / 2 : 0; processor < core_count; ++processor) {
        // The one must be 64 bits wide, because shifting a plain int this far is undefined for
        // high processor numbers.
        mask |= std::uint64_t{1} << processor;
    }
    return mask;
}

}  // namespace

setter_result boost_process_priority_if_running(const std::string& process_name, const std::string& priority) {
    return skipped_on_error("提升進程優先級已跳過：", [&] {
        return prioritize_with_first_tool_present(priority_targets(process_name), priority);
    });
}

setter_result set_process_affinity(const std::string& process_name, const std::string& affinity_type) {
    return guarded("設定進程 CPU 親和性失敗: ", [&] {
        const auto pids = process_ids(process_name);
        if (pids.empty()) {
            return fmt::format("未找到進程 {}，跳過 CPU 綁定。", process_name);
        }
        const auto mask = affinity_mask(affinity_type == "high_perf_core");
        // Each process gets a PowerShell run of its own, whose result is not examined, so one that
        // has ended in the meantime does not show in the message.
        for (const auto& pid : pids) {
            // The property is a signed number, so a mask with the 64th bit set is a negative one.
            run_powershell_with_profile(
                fmt::format("$(Get-Process -Id {}).ProcessorAffinity={}", pid, static_cast<std::int64_t>(mask)));
        }
        return fmt::format("已嘗試將 {} 綁定到 CPU (Mask: {:#x})。", process_name, mask);
    });
}

}  // namespace core
