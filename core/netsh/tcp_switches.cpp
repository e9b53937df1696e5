#include "core/netsh/tcp_switches.h"

#include "core/operations/tool_output.h"
#include "platform/process.h"

namespace core {
namespace {

struct SwitchTexts {
    const char* done;
    const char* refused;  // goes before netsh's reason
    const char* not_run;  // goes before the error that kept netsh from running
    const char* no_reason = "未知錯誤或權限不足";
};

// The texts of a setting that not every Windows has.
constexpr SwitchTexts optional_feature(const char* done, const char* failed) {
    return {done, failed, failed, "未知錯誤或不支援"};
}

platform::Arguments switch_command(const std::string& keyword, bool enable) {
    return {"int", "tcp", "set", "global", keyword + (enable ? "enabled" : "disabled")};
}

setter_result run_switch(const platform::Arguments& command, const SwitchTexts& texts) {
    return guarded(texts.not_run, [&]() -> setter_result {
        const auto result = platform::run_tool(platform::Tool::netsh, command);
        if (!result.succeeded()) {
            return {false, texts.refused + failure_detail(result, texts.no_reason)};
        }
        return {true, texts.done};
    });
}

}  // namespace

setter_result set_tcp_fast_open(bool enable) {
    constexpr auto TEXTS = optional_feature("TCP Fast Open 設定已更新。", "設定 TCP Fast Open 失敗：");
    return run_switch(switch_command("fastopen=", enable), TEXTS);
}

setter_result set_non_sack_rtt_resiliency(bool enable) {
    constexpr auto TEXTS =
        optional_feature("Non-SACK RTT Resiliency 設定已更新。", "設定 Non-SACK RTT Resiliency 失敗：");
    return run_switch(switch_command("nonsackrttresiliency=", enable), TEXTS);
}

setter_result set_timestamps(bool enable) {
    constexpr SwitchTexts TEXTS{
        .done = "TCP 時間戳設定已更新。",
        .refused = "設定 TCP 時間戳失敗。\n指令錯誤: ",
        .not_run = "設定 TCP 時間戳失敗：\n錯誤: ",
    };
    return run_switch(switch_command("timestamps=", enable), TEXTS);
}

setter_result set_auto_tuning(bool disable) {
    constexpr SwitchTexts TEXTS{
        .done = "TCP 接收視窗自動調整設定已更新。",
        .refused = "設定 TCP 接收視窗自動調整失敗。\n指令錯誤: ",
        .not_run = "設定 TCP 接收視窗自動調整失敗：\n錯誤: ",
    };
    return run_switch(
        {"interface", "tcp", "set", "global", disable ? "autotuninglevel=disabled" : "autotuninglevel=normal"}, TEXTS);
}

setter_result set_ecn(bool enable) {
    constexpr SwitchTexts TEXTS{
        .done = "ECN 設定已更新。",
        .refused = "設定 ECN 失敗。\n指令錯誤: ",
        .not_run = "設定 ECN 失敗：\n錯誤: ",
    };
    return run_switch(switch_command("ecncapability=", enable), TEXTS);
}

setter_result set_tcp_chimney(bool enable) {
    constexpr SwitchTexts TEXTS{
        .done = "TCP Chimney Offload 設定已更新。",
        .refused = "設定 TCP Chimney Offload 失敗。\n指令錯誤: ",
        .not_run = "設定 TCP Chimney Offload 失敗：\n錯誤: ",
    };
    return run_switch(switch_command("chimney=", enable), TEXTS);
}

setter_result set_scaling_heuristics(bool enable) {
    constexpr SwitchTexts TEXTS{
        .done = "Windows Scaling Heuristics 設定已更新。",
        .refused = "設定 Windows Scaling Heuristics 失敗。\n指令錯誤: ",
        .not_run = "設定 Windows Scaling Heuristics 失敗：\n錯誤: ",
    };
    return run_switch(switch_command("heuristics=", enable), TEXTS);
}

setter_result set_rsc(bool enable) {
    constexpr SwitchTexts TEXTS{
        .done = "RSC 設定已更新。",
        .refused = "設定 RSC 失敗。\n指令錯誤: ",
        .not_run = "設定 RSC 失敗：\n錯誤: ",
    };
    return run_switch(switch_command("rsc=", enable), TEXTS);
}

setter_result set_rss(bool enable) {
    constexpr SwitchTexts TEXTS{
        .done = "RSS 設定已更新。",
        .refused = "設定 RSS 失敗。\n指令錯誤: ",
        .not_run = "設定 RSS 失敗：\n錯誤: ",
    };
    return run_switch(switch_command("rss=", enable), TEXTS);
}

}  // namespace core
