#include "core/refresh/session_kick.h"

#include "platform/text.h"
#include "tests/simulated/machine_test.h"

namespace core {
namespace {

using simulated::ETHERNET;
using simulated::FirewallRule;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using SessionKick = simulated::MachineTest;

// Keeps the state of the tools at the last command that contains `part`.
void watch(simulated::Machine& machine, const std::string& part, simulated::Tools& seen) {
    machine.intercept_tool = [&machine, part, &seen](const std::string& command) {
        if (platform::contains(command, part)) {
            seen = machine.tools;
        }
        return std::nullopt;
    };
}

TEST_F(SessionKick, BlocksTheGameAndDropsTheAdapterThenPutsBothBack) {
    const std::string path = R"(C:\O'Neil’s $games\java.exe)";
    machine.tools.start_process("java").path = path;
    const auto before = machine.tools;
    simulated::Tools meanwhile;
    watch(machine, "Enable-NetAdapter", meanwhile);

    const auto result = kick_minecraft_sessions(3, "Ethernet");

    EXPECT_THAT(meanwhile.firewall_rules,
                ElementsAre(FirewallRule{"MC_TEMP_BLOCK_1700000000_Outbound", "Outbound", path},
                            FirewallRule{"MC_TEMP_BLOCK_1700000000_Inbound", "Inbound", path}));
    EXPECT_FALSE(meanwhile.adapter(ETHERNET).enabled);
    EXPECT_EQ(machine.elapsed_ms, 3000);
    EXPECT_EQ(machine.tools, before);
    EXPECT_TRUE(result.success);
    EXPECT_THAT(result.msg, StartsWith("[fw add Outbound] rc=0 DisplayName"));
    EXPECT_THAT(
        result.msg,
        EndsWith("\n[close tcp] rc=0 nocmdlet\n[close tcp] Close-NetTCPConnection 不可用，改走斷網卡\n"
                 "[if down Ethernet] rc=0 \n[if up Ethernet] rc=0 \n[fw del] done\n[result] aggressive toggle=True"));
}

TEST_F(SessionKick, LeavesTheAdapterAloneUnlessAggressiveAndNamed) {
    machine.tools.has_close_tcp_connection = true;
    machine.tools.start_process("Minecraft.Windows").connections = 2;

    EXPECT_EQ(kick_minecraft_sessions(1, "Ethernet", false), (setter_result{true, "[close tcp] rc=0 closed=2"}));
    EXPECT_EQ(kick_minecraft_sessions().msg, "[close tcp] rc=0 closed=0\n[result] aggressive toggle=False");
    EXPECT_EQ(kick_minecraft_sessions(1, R"(Ethernet" newname="x)").msg,
              "[close tcp] rc=0 closed=0\n[result] aggressive toggle=False");
    EXPECT_EQ(machine.elapsed_ms, 0);
}

TEST_F(SessionKick, NetshTakesOverFromTheCmdletsWithTheNameIntact) {
    const std::string alias = "Bob's $(net) `“LAN”";
    machine.tools.adapter(ETHERNET).alias = alias;
    simulated::Tools meanwhile;
    watch(machine, "admin=enable", meanwhile);
    machine.answer("-NetAdapter ", {1, "ignored", " refused\n"});

    const auto result = kick_minecraft_sessions(0, alias);

    EXPECT_FALSE(meanwhile.adapter(ETHERNET).enabled);
    EXPECT_TRUE(machine.tools.adapter(ETHERNET).enabled);
    EXPECT_EQ(machine.elapsed_ms, 1000);
    EXPECT_THAT(result.msg, EndsWith(fmt::format(
                                "[if down {0}] rc=1 refused\n[if down (netsh) {0}] rc=0 \n[if up {0}] rc=1 refused\n"
                                "[if up (netsh) {0}] rc=0 \n[result] aggressive toggle=True",
                                alias)));
}

TEST_F(SessionKick, AnAdapterThatNeverWentDownIsNoToggle) {
    machine.answer("Disable-NetAdapter", {1});
    machine.answer("admin=disable", {1});
    EXPECT_THAT(kick_minecraft_sessions(1, "Ethernet").msg,
                EndsWith("[if up Ethernet] rc=0 \n[result] aggressive toggle=False"));
}

TEST_F(SessionKick, WhatPowerShellRefusesToUndoIsLoggedAndUndoneByNetsh) {
    machine.tools.start_process("javaw");
    const auto before = machine.tools;
    for (const auto* part : {"_Outbound' -ErrorAction", "Enable-NetAdapter", R"(" admin=enable)"}) {
        machine.answer(part, {1, "", "Access is denied."});
    }

    const auto result = kick_minecraft_sessions(1, "Ethernet");

    EXPECT_EQ(machine.tools, before);
    EXPECT_TRUE(result.success);
    EXPECT_THAT(result.msg, EndsWith("\n[fw del Outbound] rc=1 Access is denied.\n[if up (retry) Ethernet] rc=0 \n"
                                     "[fw del (retry) Outbound] rc=0 Ok.\n[result] aggressive toggle=True"));
}

TEST_F(SessionKick, WhatCannotBeUndoneIsNamedInAFailure) {
    for (const bool cut_short : {false, true}) {
        simulated::StartedMachine fresh;
        fresh.tools.start_process("javaw");
        for (const auto* part : {"_Inbound' -ErrorAction", "delete rule", "Enable-NetAdapter", "admin=enable"}) {
            cut_short ? fresh.fail_to_start(part) : fresh.answer(part, {1});
        }

        const auto result = kick_minecraft_sessions(1, "Ethernet");

        EXPECT_FALSE(result.success);
        EXPECT_THAT(result.msg, StartsWith(cut_short ? "強制斷線失敗：" : "[fw add Outbound]"));
        EXPECT_THAT(result.msg, AllOf(HasSubstr("\n[警告] 無法重新啟用網路介面卡「Ethernet」"),
                                      HasSubstr("「MC_TEMP_BLOCK_1700000000_Inbound」"), Not(HasSubstr("_Outbound」")),
                                      Not(HasSubstr("done"))));
    }
}

TEST_F(SessionKick, WhatWasNeverInForceRaisesNoAlarm) {
    machine.tools.start_process("javaw");
    machine.answer("New-NetFirewallRule", {1});

    const auto result = kick_minecraft_sessions(1, "No such adapter");

    EXPECT_TRUE(result.success);
    EXPECT_THAT(result.msg, EndsWith("\n[fw del] done\n[result] aggressive toggle=False"));
}

TEST_F(SessionKick, WheneverPowerShellStopsStartingNothingStaysBlockedOrDown) {
    constexpr int RUNS_OF_A_KICK = 8;
    for (const bool for_good : {false, true}) {
        for (int failing = 0; failing < RUNS_OF_A_KICK; ++failing) {
            SCOPED_TRACE(fmt::format("run {}, for good: {}", failing, for_good));
            simulated::StartedMachine fresh;
            fresh.tools.start_process("javaw");
            fresh.intercept_tool = [&, run = -1](const std::string& command) mutable {
                if (command.starts_with("powershell") && (++run == failing || (for_good && run > failing))) {
                    throw simulated::access_denied_error();
                }
                return std::nullopt;
            };

            EXPECT_EQ(kick_minecraft_sessions(1, "Ethernet"),
                      (setter_result{false, "強制斷線失敗：Access is denied."}));
            EXPECT_THAT(fresh.tools.firewall_rules, IsEmpty());
            EXPECT_TRUE(fresh.tools.adapter(ETHERNET).enabled);
        }
    }
}

}  // namespace
}  // namespace core
