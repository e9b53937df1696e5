#include "core/netsh/dynamic_ports.h"
#include "core/netsh/optional_settings.h"
#include "core/netsh/tcp_switches.h"
#include "tests/core/setter_cases.h"

namespace core {
namespace {

using simulated::call;
using simulated::NOT_FOUND;
using testing::ElementsAre;
using Netsh = simulated::MachineTest;

setter_result success(std::string msg) {
    return {true, std::move(msg)};
}

setter_result failure(std::string msg) {
    return {false, std::move(msg)};
}

TEST_F(Netsh, EachSwitchSendsOneCommand) {
    struct Case {
        setter_result (*setter)(bool);
        std::string keyword;
        std::string done;
    };
    const std::vector<Case> cases{
        {set_tcp_fast_open, "fastopen", "TCP Fast Open 設定已更新。"},
        {set_non_sack_rtt_resiliency, "nonsackrttresiliency", "Non-SACK RTT Resiliency 設定已更新。"},
        {set_timestamps, "timestamps", "TCP 時間戳設定已更新。"},
        {set_ecn, "ecncapability", "ECN 設定已更新。"},
        {set_tcp_chimney, "chimney", "TCP Chimney Offload 設定已更新。"},
        {set_scaling_heuristics, "heuristics", "Windows Scaling Heuristics 設定已更新。"},
        {set_rsc, "rsc", "RSC 設定已更新。"},
        {set_rss, "rss", "RSS 設定已更新。"},
    };
    machine.answer("netsh", {0, "Ok.\n", "a warning\n"});
    for (const auto& row : cases) {
        EXPECT_EQ(row.setter(true), success(row.done));
        EXPECT_EQ(row.setter(false), success(row.done));
        const auto command = "netsh int tcp set global " + row.keyword;
        EXPECT_THAT(machine.commands.take(), ElementsAre(command + "=enabled", command + "=disabled"));
    }

    EXPECT_EQ(set_auto_tuning(true), success("TCP 接收視窗自動調整設定已更新。"));
    EXPECT_TRUE(set_auto_tuning(false).success);
    EXPECT_THAT(machine.commands.take(), ElementsAre("netsh interface tcp set global autotuninglevel=disabled",
                                                     "netsh interface tcp set global autotuninglevel=normal"));
}

TEST_F(Netsh, AFailureCarriesNetshsReasonOrWhyItDidNotRun) {
    struct Case {
        operation call;
        std::string refused;
        std::string not_run;
        std::string no_reason;
    };
    const std::vector<Case> cases{
        {call(set_rss, true), "設定 RSS 失敗。\n指令錯誤: ", "設定 RSS 失敗：\n錯誤: ", "未知錯誤或權限不足"},
        {call(set_tcp_fast_open, true), "設定 TCP Fast Open 失敗：", "設定 TCP Fast Open 失敗：", "未知錯誤或不支援"},
        {call(set_dynamic_port_range_ipv4, false, 0, 0), "設定 IPv4 動態埠範圍失敗：", "設定 IPv4 動態埠範圍失敗：",
         "未知錯誤"},
    };
    for (const auto& row : cases) {
        machine.answer("netsh", {1, "\nNot a valid argument.\n\nUsage: set global\n", ""});
        EXPECT_EQ(row.call.func(), failure(row.refused + "Not a valid argument."));
        EXPECT_EQ(machine.commands.take().size(), 1U);

        machine.answer("netsh", {1, "", ""});
        EXPECT_EQ(row.call.func(), failure(row.refused + row.no_reason));

        machine.fail_to_start("netsh");
        EXPECT_EQ(row.call.func(), failure(row.not_run + NOT_FOUND));
        machine.commands.take();
    }
}

// Only a probe that ignores the exit status, the case and the stream finds both labels here.
const platform::ToolResult LISTING{1, "Add-On Congestion Control Provider  : default\n",
                                   "MAXIMUM  SYN Retransmissions : 4\n"};

TEST_F(Netsh, OptionalSettingsSendOnlyValuesFromTheirLists) {
    struct Case {
        operation call;
        std::string command;
        std::string msg;
    };
    const std::string syn = "netsh interface tcp set global maxsynretransmissions=";
    const std::string provider = "netsh int tcp set global congestionprovider=";
    const std::string pacing = "netsh int tcp set global pacingprofile=";
    const std::vector<Case> cases{
        {call(set_max_syn_retransmissions, 0), syn + "1", "Max SYN Retransmissions 已設為 1。"},
        {call(set_max_syn_retransmissions, 20), syn + "8", "Max SYN Retransmissions 已設為 8。"},
        {call(set_congestion_provider, " CUBIC "), provider + "cubic", "擁塞控制已設為  CUBIC 。"},
        {call(set_congestion_provider, "Default"), provider + "none", "擁塞控制已設為 Default。"},
        {call(set_pacing_profile, "LowDelay"), pacing + "lowdelay", "PacingProfile 已設為 lowdelay."},
        {call(set_pacing_profile, " internet"), pacing + "off", "PacingProfile 已設為 off."},
    };
    machine.answer("show global", LISTING);
    machine.answer("set global", {});
    for (const auto& row : cases) {
        EXPECT_EQ(row.call.func(), success(row.msg));
        EXPECT_THAT(machine.commands.take(), testing::Contains(row.command));
    }

    EXPECT_EQ(set_congestion_provider("bbr"), success("已跳過：不支援的擁塞控制名稱 bbr"));
    EXPECT_THAT(machine.commands.take(), testing::IsEmpty());
}

TEST_F(Netsh, OptionalSettingsAreSkippedAndNeverFail) {
    const auto no_syn = success("此系統不支援 Max SYN Retransmissions（已跳過）");
    const auto no_provider = success("此系統不支援切換擁塞控制（已跳過）");

    machine.answer("show global", {0, "Congestion window : 10\nProvider : none\n", ""});
    EXPECT_EQ(set_max_syn_retransmissions(2), no_syn);
    EXPECT_EQ(set_congestion_provider("ctcp"), no_provider);
    EXPECT_THAT(machine.commands.take(), ElementsAre("netsh interface tcp show global", "netsh int tcp show global"));

    machine.answer("show global", LISTING);
    machine.answer("set global", {1, "Refused.\n", ""});
    EXPECT_EQ(set_max_syn_retransmissions(2), no_syn);
    EXPECT_EQ(set_congestion_provider("ctcp"), no_provider);
    EXPECT_EQ(set_pacing_profile(), success("此系統不支援 PacingProfile（已略過）。"));

    const std::string error = NOT_FOUND;
    machine.fail_to_start("netsh");
    EXPECT_EQ(set_max_syn_retransmissions(2), success("Max SYN Retransmissions 已跳過：" + error));
    EXPECT_EQ(set_congestion_provider("ctcp"), success("切換擁塞控制時發現環境不支援，已跳過：" + error));
    EXPECT_EQ(set_pacing_profile(), success("PacingProfile 設定略過：" + error));
}

TEST_F(Netsh, BothPortRangesAreWidenedAndRestored) {
    machine.answer("netsh", {});
    EXPECT_EQ(set_dynamic_port_range_ipv4(true), success("IPv4 動態埠範圍已更新。"));
    EXPECT_TRUE(set_dynamic_port_range_ipv4(false, 2000, 300).success);

    const std::string set = "netsh interface ipv4 set dynamicport ";
    EXPECT_THAT(machine.commands.all(),
                ElementsAre(set + "tcp start=1024 num=64511", set + "udp start=1024 num=64511",
                            set + "tcp start=49152 num=16384", set + "udp start=49152 num=16384"));
}

TEST_F(Netsh, APortRangeThatCannotBeReadDoesNotHideTheOther) {
    const std::string both_labels = "start port:1024\nNumber of Ports : 64511\n";
    machine.answer("netsh interface ipv4 show dynamicport udp", {0, both_labels, ""});
    const std::vector<platform::ToolResult> unreadable{
        {1, both_labels, ""},
        {0, "Start Port : 1024\n", ""},
        {0, "Start Port : 4294968320\nNumber of Ports : 1\n", ""},
    };
    for (const auto& answer : unreadable) {
        machine.answer("dynamicport tcp", answer);
        const auto ranges = read_ipv4_dynamic_port_range();
        EXPECT_EQ(ranges.tcp, std::nullopt) << answer.out;
        EXPECT_EQ(ranges.udp, (PortRange{1024, 64511}));
    }

    machine.fail_to_start("netsh");
    EXPECT_EQ(read_ipv4_dynamic_port_range().udp, std::nullopt);
}

TEST_F(Netsh, AVeryLongLineIsReadLikeAnyOther) {
    const std::string gap(200'000, ' ');
    machine.answer("netsh", {0,
                             "Max" + gap + "SYN Retransmissions, congestion" + gap + "provider\nStart Port" + gap +
                                 ": 1024\nNumber of Ports : " + std::string(200'000, '0') + "7\n",
                             ""});

    EXPECT_EQ(set_max_syn_retransmissions(2), success("Max SYN Retransmissions 已設為 2。"));
    EXPECT_EQ(set_congestion_provider("ctcp"), success("擁塞控制已設為 ctcp。"));
    EXPECT_EQ(read_ipv4_dynamic_port_range().tcp, (PortRange{1024, 7}));
}

}  // namespace
}  // namespace core
