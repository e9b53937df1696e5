#include "core/status/netsh_status.h"

#include <gtest/gtest.h>

namespace core {
namespace {

TEST(NetshStatus, TheSameSettingsAreReadFromBothLanguages) {
    const netsh_status expected{
        .rss = true,
        .rsc = false,
        .chimney = false,
        .auto_tuning_level = "highlyrestricted",
        .auto_tuning = false,
        .ecn = true,
        .timestamps = false,
        .heuristics = true,
        .fast_open = false,
        .nonsack = true,
        .max_syn = 4,
        .congestion_provider = "cubic",
    };

    EXPECT_EQ(parse_netsh_global_status(R"(Querying active state...

TCP Global Parameters
----------------------------------------------
Receive-Side Scaling State          : enabled
Chimney Offload State               : disabled
Receive Window Auto-Tuning Level    : highlyrestricted
Add-On Congestion Control Provider  : cubic
ECN Capability                      : enabled
RFC 1323 Timestamps                 : allowed
Initial RTO                         : 1000
Receive Segment Coalescing State    : disabled
Non Sack Rtt Resiliency             : enabled
Max SYN Retransmissions             : 4
Window Scaling heuristics           : enabled
Fast Open                           : disabled
Fast Open Fallback                  : enabled
Pacing Profile                      : off
)"),
              expected);

    EXPECT_EQ(parse_netsh_global_status(R"(TCP 全域參數
----------------------------------------------
接收端縮放狀態          : enabled
煙囪卸載狀態            : 已停用
接收視窗自動調整層級    : highlyrestricted
附加元件擁塞控制提供者  : cubic
ECN 功能                : 已啟用
RFC 1323 時間戳記       : 未啟用
初始 RTO                : 1000
接收區段合併狀態        : disabled
非 Sack Rtt 恢復        : 啟用
最大 SYN 重新傳送次數   : 4
視窗啟發式              : enabled
快速開啟                : disabled
快速開啟後援            : enabled
)"),
              expected);
}

TEST(NetshStatus, TheAutoTuningLevelIsFoundUnderEitherLabel) {
    const std::pair<const char*, std::string> cases[] = {
        {"Receive Window Auto-Tuning Level    : Disabled \r", "disabled"},
        {"Auto Tuning Level:custom2", "custom"},
        {"Auto-Tuning Level : ", "unknown"},
        {"接收視窗自動調整層級 : normal", "normal"},
        {"接收視窗自動調整層級 : disabled", "disabled"},
        {"接收視窗自動調整層級 : 已停用", "disabled"},
        {"接收視窗自動調整層級 : 高度受限制", "highlyrestricted"},
        {"接收視窗自動調整層級 : 受限制", "restricted"},
        {"接收視窗自動調整層級 : 其他", "unknown"},
    };
    for (const auto& [line, level] : cases) {
        const auto status = parse_netsh_global_status(line);
        EXPECT_EQ(status.auto_tuning_level, level) << line;
        EXPECT_EQ(status.auto_tuning, level == "disabled") << line;
    }
}

TEST(NetshStatus, ALineWithoutItsValueOrWithALookAlikeLabelSetsNothing) {
    for (const auto* line : {"Max SYN Retransmissions : none", "Congestion Provider cubic", "Congestion Provider : ",
                             "Technique (tecnic) : enabled", "Fast Open Fallback : enabled", ""}) {
        EXPECT_EQ(parse_netsh_global_status(line), netsh_status()) << line;
    }
}

}  // namespace
}  // namespace core
