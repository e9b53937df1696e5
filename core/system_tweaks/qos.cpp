/*
 * Controls DSCP marking and Nagle's algorithm through two kinds of policy. Policies for a program
 * are registry keys named after its file name, and the functions that touch them get the path from
 * `qos_policy_path`, so a refused name stops them before the registry is changed. Policies for a
 * destination are made by PowerShell, one script for each resolved address. The packet scheduler's
 * limit is a separate registry value.
 */
#include "core/system_tweaks/qos.h"

#include <set>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "core/operations/powershell.h"
#include "core/operations/registry_paths.h"
#include "core/operations/registry_values.h"
#include "core/operations/tool_output.h"
#include "platform/registry.h"
#include "platform/resolver.h"
#include "platform/text.h"

namespace core {
namespace {

using platform::RegistryKey;

// Gives the policy's line of the report.
std::string replace_destination_policy(const std::string& host, const std::string& address, int dscp_value) {
    const auto name = platform::replace_all("ZO_DSCP_" + host + "_" + address, ":", "_");
    // An existing policy is removed first, because a second one of the same name cannot be
    // created. The doubled braces are fmt's escape for single ones, and the "/32" prefix matches
    // exactly one IPv4 address.
    const auto script = fmt::format(
        "$n={};if(Get-NetQosPolicy -Name $n -ErrorAction SilentlyContinue){{"
        "  Remove-NetQosPolicy -Name $n -Confirm:$false -ErrorAction SilentlyContinue}};"
        "New-NetQosPolicy -Name $n -IPDstPrefix {} -DSCPValue {}"
        " -NetworkProfile All -Precedence 127 -ErrorAction SilentlyContinue",
        powershell_literal(name), powershell_literal(address + "/32"), dscp_value);
    const auto result = trimmed(run_powershell(script));
    // Error output takes precedence over normal output. A nonzero exit code is only reported in
    // the line, it does not throw.
    return fmt::format("{} -> rc={} {}", name, result.exit_code, result.err.empty() ? result.out : result.err);
}

}  // namespace

std::string program_file_name(const std::string& app_name) {
    return app_name.ends_with(".exe") ? app_name : app_name + ".exe";
}

std::string qos_policy_path(const std::string& app_name) {
    using namespace std::string_view_literals;
    // The `sv` suffix keeps the NUL as a fourth character to search for; as a plain C string the
    // set would end before it.
    if (app_name.find_first_of("\\/:\0"sv) != std::string::npos) {
        throw std::invalid_argument("應用程式名稱只能是檔名，不能包含路徑或磁碟機代號。");
    }
    return fmt::format("{}\\{}", QOS_POLICIES, program_file_name(app_name));
}

setter_result set_qos_dscp(const std::string& app_name, int dscp_value, bool enable) {
    // Trimming serves this test only, the name is used below as it was given. An empty name passes
    // when disabling and becomes ".exe", so the path still names a subkey and not the parent of
    // all policies.
    if (enable && platform::trim(app_name).empty()) {
        return {false, "QoS 應用程式名稱不能為空。"};
    }
    return guarded("設定 QoS 失敗：\n請以管理員身份執行程式\n錯誤: ", [&]() -> std::string {
        const auto policy = qos_policy_path(app_name);
        if (!enable) {
            platform::delete_key(policy);
            return "QoS 策略已成功還原。";
        }
        // These values are stored as text, so 46 is written as "46".
        write_values(RegistryKey::create(policy), {{QOS_NO_NAGLE, "1"}, {QOS_DSCP_VALUE, std::to_string(dscp_value)}});
        return fmt::format("'{}' 的 QoS DSCP 值已設定為 {}。", program_file_name(app_name), dscp_value);
    });
}

setter_result set_dscp_for_java_family(int dscp_value, bool enable) {
    bool any_succeeded = false;
    std::vector<std::string> messages;
    for (const auto* launcher : JAVA_FAMILY) {
        // Both launchers are tried even when the first fails, and the joined message tells how
        // each one went.
        const auto result = set_qos_dscp(launcher, dscp_value, enable);
        any_succeeded = any_succeeded || result.success;
        messages.push_back(result.msg);
    }
    return {any_succeeded, platform::join(messages, " / ")};
}

setter_result set_app_nagle(const std::string& app_name, bool disable) {
    return guarded("設定應用程式 Nagle 失敗：", [&] {
        // Writes this one value only, so a DSCP value already in the policy stays. The key is
        // created when the program has no policy yet.
        RegistryKey::create(qos_policy_path(app_name)).set(QOS_NO_NAGLE, disable ? "1" : "0");
        return fmt::format("{} 的 Nagle 選項已設定為 {}。", program_file_name(app_name),
                           disable ? "停用Nagle(低延遲)" : "啟用Nagle(高延遲)");
    });
}

setter_result set_qos_scheduler(bool enable) {
    return guarded("設定 QoS 封包排程器失敗：\n請以管理員身份執行程式\n錯誤: ", [&] {
        platform::open_for_writing(PSCHED_PARAMETERS).set("NonBestEffortLimit", enable ? 0U : 1U);
        return "QoS 封包排程器設定已更新。";
    });
}

setter_result set_qos_target_host(const std::string& host, int dscp_value) {
    return guarded("設定主機 DSCP 失敗：", [&]() -> setter_result {
        const auto answers = platform::resolve_ipv4(host);
        // No exception is involved here, which is why the lambda returns a whole `setter_result`
        // and can report failure itself.
        if (answers.empty()) {
            return {false, "解析不到 IPv4：" + host};
        }
        std::vector<std::string> report;
        // The set drops duplicate answers and sorts the rest, so each address gets one policy and
        // one line.
        for (const auto& address : std::set(answers.begin(), answers.end())) {
            report.push_back(replace_destination_policy(host, address, dscp_value));
        }
        return {true, platform::join(report, "\n")};
    });
}

}  // namespace core
