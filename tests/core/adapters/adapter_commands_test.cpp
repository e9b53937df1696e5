#include "core/adapters/adapter_commands.h"

#include "tests/simulated/machine_test.h"

namespace core {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using AdapterCommands = simulated::MachineTest;

const std::string POWERSHELL = "powershell -NoProfile -Command ";
const std::string QUIETLY = " -ErrorAction SilentlyContinue";

TEST(AdapterRestart, FailsWithEitherStepAndAlwaysEnablesAgain) {
    struct Case {
        std::string command;
        std::optional<platform::ToolResult> answer;  // none when netsh cannot be started
        setter_result expected;
    };
    const std::string failed = "重啟網路介面卡失敗。\n錯誤: ";
    for (const auto& row : std::vector<Case>{
             {"netsh", {{0}}, {true, "'Ethernet' 網路介面卡已重啟。"}},
             {"admin=disable", {{1, "\nNo such interface.\n"}}, {false, failed + "No such interface."}},
             {"admin=enable", {{1}}, {false, failed + "未知錯誤或權限不足"}},
             {"admin=disable", std::nullopt, {false, failed + simulated::NOT_FOUND}},
         }) {
        simulated::StartedMachine machine;
        if (row.answer) {
            machine.answer(row.command, *row.answer);
        } else {
            machine.fail_to_start(row.command);
        }

        EXPECT_EQ(restart_network_adapter("Ethernet"), row.expected);
        EXPECT_THAT(machine.commands.all(), ElementsAre("netsh interface set interface Ethernet admin=disable",
                                                        "netsh interface set interface Ethernet admin=enable"));
        EXPECT_EQ(machine.elapsed_ms, 1000);
    }
}

TEST_F(AdapterCommands, RssAndRscReportTheirExitCodesWithoutJudgingThem) {
    machine.answer("NetAdapterRss", {1});
    machine.answer("NetAdapterRsc", {0});

    EXPECT_EQ(set_adapter_rss_rsc_ps("Bo's"), (setter_result{true, "NIC RSS=True, RSC=False 已嘗試（1/0）"}));
    EXPECT_EQ(set_adapter_rss_rsc_ps("Bo", false, true),
              (setter_result{true, "NIC RSS=False, RSC=True 已嘗試（1/0）"}));
    EXPECT_THAT(machine.commands.all(), ElementsAre(POWERSHELL + "Enable-NetAdapterRss -Name 'Bo''s'" + QUIETLY,
                                                    POWERSHELL + "Disable-NetAdapterRsc -Name 'Bo''s'" + QUIETLY,
                                                    POWERSHELL + "Disable-NetAdapterRss -Name 'Bo'" + QUIETLY,
                                                    POWERSHELL + "Enable-NetAdapterRsc -Name 'Bo'" + QUIETLY));
}

TEST_F(AdapterCommands, PowerSavingReportsEachCommandWithItsExitCode) {
    machine.answer("powershell", {0});
    machine.answer("Energy Efficient", {1});
    const auto property_off = [](const std::string& name) {
        return "Set-NetAdapterAdvancedProperty -Name 'Bo’’s' -DisplayName '" + name + "' -RegistryValue 0 -NoRestart" +
               QUIETLY;
    };

    EXPECT_EQ(set_adapter_power_latency("Bo’s"),
              (setter_result{true, "Disable-NetAdapterPowerManagement -Name 'Bo’’s'" + QUIETLY + " -> 0 / " +
                                       property_off("Energy Efficient Ethernet") + " -> 1 / " +
                                       property_off("Green Ethernet") + " -> 0"}));
    EXPECT_THAT(machine.commands.take(), SizeIs(3));

    EXPECT_TRUE(set_adapter_power_latency("Bo", false).success);
    EXPECT_THAT(machine.commands.all(),
                ElementsAre(POWERSHELL + "Enable-NetAdapterPowerManagement -Name 'Bo'" + QUIETLY));
}

TEST_F(AdapterCommands, AWildcardReachesNoAdapter) {
    const auto before = machine.tools.adapters;
    std::ignore = set_adapter_rss_rsc_ps("*", false, false);
    std::ignore = set_adapter_power_latency("*");
    EXPECT_EQ(machine.tools.adapters, before);
}

TEST_F(AdapterCommands, NoAliasIsASkipAndNoPowerShellAFailure) {
    EXPECT_EQ(set_adapter_rss_rsc_ps(""), (setter_result{true, "未提供介面別名，已跳過 NIC RSS/RSC。"}));
    EXPECT_EQ(set_adapter_power_latency(""), (setter_result{true, "未提供介面別名，已跳過 NIC 省電。"}));
    EXPECT_THAT(machine.commands.all(), IsEmpty());

    machine.fail_to_start("powershell");
    const std::string reason = simulated::NOT_FOUND;
    EXPECT_EQ(set_adapter_rss_rsc_ps("Bo"), (setter_result{false, "設定 NIC RSS/RSC（PowerShell）失敗：" + reason}));
    EXPECT_EQ(set_adapter_power_latency("Bo"), (setter_result{false, "設定 NIC 省電/EEE 失敗：" + reason}));
    EXPECT_THAT(machine.commands.all(), SizeIs(2));
}

}  // namespace
}  // namespace core
