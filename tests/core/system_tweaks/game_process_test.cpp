#include "core/system_tweaks/game_process.h"

#include "tests/simulated/machine_test.h"

namespace core {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;
using GameProcess = simulated::MachineTest;

TEST(GamePriority, NamesAndLevelsReachPowerShellAndItsCountIsReported) {
    struct Case {
        std::string name;
        std::string priority;
        std::string output;
        std::string script_start;
        std::string message;
    };
    for (const auto& row : std::vector<Case>{
             {"JAVAW.EXE", "NORMAL", "2\n", "@('JAVAW','java'); $set='Normal'",
              "已將 JAVAW, java 優先級設為 Normal（2 個進程）。"},
             {" .exe", "turbo", "1", "@('javaw','java'); $set='High'",
              "已將 javaw, java 優先級設為 High（1 個進程）。"},
             {"a');b’", "idle", "0", "@('a'');b’’'); $set='Idle'", "未偵測到 a');b’，優先級提升已跳過。"},
             {" javaw.exe ", "realtime", "WARNING\n2", "@('javaw.exe'); $set='Realtime'",
              "未偵測到 javaw.exe，優先級提升已跳過。"},
         }) {
        simulated::StartedMachine machine;
        machine.answer("powershell", {0, row.output});

        EXPECT_EQ(boost_process_priority_if_running(row.name, row.priority), (setter_result{true, row.message}));
        EXPECT_THAT(
            machine.commands.all(),
            ElementsAre("powershell -NoProfile -Command $names=" + row.script_start +
                        "; $found=0; foreach($n in $names){ $p=Get-Process -Name $n -ErrorAction SilentlyContinue;"
                        " if($p){ $p | ForEach-Object { $_.PriorityClass=$set }; $found += $p.Count } };"
                        " Write-Output $found"));
    }
}

TEST_F(GameProcess, PriorityCoversBothLaunchersAndAffinityOnlyTheOneNamed) {
    for (const auto* name : {"javaw", "java", "javaw", "notepad"}) {
        machine.tools.start_process(name);
    }
    const auto has = [](const char* priority, std::uint64_t affinity) {
        return testing::AllOf(testing::Field(&simulated::Process::priority, priority),
                              testing::Field(&simulated::Process::affinity, affinity));
    };

    EXPECT_EQ(boost_process_priority_if_running().msg, "已將 javaw, java 優先級設為 High（3 個進程）。");
    EXPECT_TRUE(set_process_affinity("javaw.exe", "high_perf_core").success);
    EXPECT_THAT(machine.tools.processes,
                ElementsAre(has("High", 0xf0), has("High", 0), has("High", 0xf0), has("Normal", 0)));
}

TEST_F(GameProcess, WmicStandsInOnlyForAPowerShellThatIsMissing) {
    machine.fail_to_start("powershell");
    EXPECT_EQ(boost_process_priority_if_running("javaw.exe", "turbo"),
              (setter_result{true, "已嘗試以 WMIC 將 javaw, java 優先級設為 turbo。如無進程則自動跳過。"}));
    EXPECT_THAT(machine.commands.take(),
                ElementsAre(_, "wmic process where name='javaw.exe' or name='java.exe' call setpriority 128"));

    machine.fail_to_start("wmic");
    EXPECT_EQ(boost_process_priority_if_running(R"(a\' or name like '%)", "belownormal"),
              (setter_result{true, "系統無 PowerShell/WMIC 或受限制，已跳過進程優先級提升。"}));
    EXPECT_THAT(machine.commands.take(),
                ElementsAre(_, R"(wmic process where name='a\\\' or name like \'%.exe' call setpriority 16384)"));

    machine.intercept_tool = [](const std::string&) -> platform::ToolResult { throw simulated::access_denied_error(); };
    EXPECT_EQ(boost_process_priority_if_running(), (setter_result{true, "提升進程優先級已跳過：Access is denied."}));
    EXPECT_THAT(machine.commands.take(), ElementsAre(HasSubstr("powershell")));
}

TEST_F(GameProcess, TheAffinityMaskFitsEveryProcessorCount) {
    struct Case {
        int processors;
        std::string type;
        std::string decimal;
        std::string hexadecimal;
    };
    machine.answer(").Id", {0, "42\n"});
    for (const auto& row : std::vector<Case>{
             {1, "high_perf_core", "1", "0x1"},
             {3, "high_perf_core", "6", "0x6"},
             {12, "high_perf_core", "4032", "0xfc0"},
             {12, "HIGH_PERF_CORE", "4095", "0xfff"},
             {32, "", "4294967295", "0xffffffff"},
             {64, "", "-1", "0xffffffffffffffff"},
             {128, "high_perf_core", "-4294967296", "0xffffffff00000000"},
         }) {
        machine.scheduler.logical_processors = row.processors;

        EXPECT_EQ(set_process_affinity("javaw.exe", row.type),
                  (setter_result{true, "已嘗試將 javaw.exe 綁定到 CPU (Mask: " + row.hexadecimal + ")。"}));
        EXPECT_THAT(machine.commands.take(),
                    ElementsAre(_, "powershell -Command $(Get-Process -Id 42).ProcessorAffinity=" + row.decimal));
    }
}

TEST_F(GameProcess, OnlyProcessIdsAreRunAsProcessIds) {
    machine.answer(").Id", {0, "Loaded 3 modules\n1);Stop-Computer;(\n 42 \n77\n"});
    machine.answer("-Id 42", {1});

    EXPECT_TRUE(set_process_affinity("o'game.exe", "").success);
    EXPECT_THAT(machine.commands.all(),
                ElementsAre("powershell -Command (Get-Process -Name 'o''game' -ErrorAction SilentlyContinue).Id",
                            HasSubstr("-Id 42)"), HasSubstr("-Id 77)")));
}

TEST_F(GameProcess, AffinitySkipsAGameThatDoesNotRunAndFailsWithoutPowerShell) {
    machine.answer("powershell", {0, "Welcome\n"});
    EXPECT_EQ(set_process_affinity("javaw.exe", ""), (setter_result{true, "未找到進程 javaw.exe，跳過 CPU 綁定。"}));

    machine.fail_to_start("powershell");
    EXPECT_EQ(set_process_affinity("javaw.exe", ""),
              (setter_result{false, std::string("設定進程 CPU 親和性失敗: ") + simulated::NOT_FOUND}));
}

}  // namespace
}  // namespace core
