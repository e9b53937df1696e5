#include "core/profiles/composite_profiles.h"

#include "core/profiles/composite_checks.h"
#include "core/system_tweaks/qos.h"
#include "tests/core/profiles/tuned_machine.h"
#include "tests/core/setter_cases.h"

namespace core {
namespace {

using namespace simulated;
using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;
using testing::UnorderedElementsAre;
using CompositeProfiles = MachineTest;

TEST_F(CompositeProfiles, EachWritesItsValuesAndDeletesThemAgain) {
    struct Case {
        decltype(&set_extreme_delay_profile) setter;
        const char *success, *failure_prefix;
        int no_delay, ack_frequency, ticks, global_no_delay;
        bool tunes;
    };
    for (const auto& row : std::vector<Case>{
             {set_extreme_delay_profile, "極限延遲模式已更新。", "極限延遲模式失敗：", 0, 2, 16, 0, true},
             {set_extreme_low_latency_profile, "極限低延遲模式已更新。", "極限低延遲模式失敗：", 1, 1, 1, 1, true},
             {set_kbmax_hitfast_profile, "KB 最久 + Hit 最快 模式已更新。", "KB 最久 + Hit 最快 模式失敗：", 0, 2, 16,
              -1, false},
             {set_balanced_kb_fast_hit_profile, "平衡模式（小KB + 快Hit）已更新。", "平衡模式失敗：", 1, 1, 2, 1,
              false},
         }) {
        SCOPED_TRACE(row.success);
        StartedMachine fresh;
        const auto untouched = fresh.registry.snapshot();
        EXPECT_EQ(row.setter("{unknown}", "", true),
                  (setter_result{false, std::string(row.failure_prefix) + NOT_FOUND}));
        EXPECT_EQ(row.setter(GUID, "", false), (setter_result{true, row.success}));
        expect_registry(untouched);

        EXPECT_EQ(row.setter(GUID, "game", true), (setter_result{true, row.success}));
        EXPECT_EQ(interface_value("TcpNoDelay"), row.no_delay);
        EXPECT_EQ(interface_value("TcpAckFrequency"), row.ack_frequency);
        EXPECT_EQ(tcpip_value("TcpDelAckTicks"), row.ticks);
        EXPECT_EQ(tcpip_value("TcpNoDelay"), row.global_no_delay);
        EXPECT_THAT(fresh.registry.subkeys(QOS_POLICIES), UnorderedElementsAre("game.exe", "java.exe", "javaw.exe"));

        EXPECT_TRUE(row.setter(GUID, "game", false).success);
        EXPECT_EQ(fresh.registry.values(tcpip_interface_path(GUID)).count("TcpAckFrequency"), 0U);
        EXPECT_THAT(fresh.registry.values(TCPIP_PARAMETERS), testing::IsEmpty());
        EXPECT_THAT(fresh.registry.subkeys(QOS_POLICIES), testing::IsEmpty());
        EXPECT_EQ(netsh_enables("rsc"), !row.tunes);
    }
}

TEST_F(CompositeProfiles, EachProgramIsNamedOnce) {
    EXPECT_THAT(qos_programs(""), UnorderedElementsAre("javaw.exe", "java.exe"));
    EXPECT_THAT(qos_programs("javaw"), UnorderedElementsAre("javaw.exe", "java.exe"));
    EXPECT_THAT(qos_programs("A.EXE"), UnorderedElementsAre("javaw.exe", "java.exe", "A.EXE.exe"));
}

TEST_F(CompositeProfiles, AFailedPolicyIsReportedAfterTheRestIsDone) {
    machine.registry.deny(qos_policy_path("javaw.exe"));

    const auto result = set_extreme_delay_profile(GUID, "", true);

    EXPECT_FALSE(result.success);
    EXPECT_THAT(result.msg, AllOf(StartsWith("極限延遲模式失敗：javaw.exe: "), HasSubstr(ACCESS_DENIED)));
    EXPECT_TRUE(machine.registry.has_key(qos_policy_path("java.exe")));
    EXPECT_EQ(tcpip_value("TcpDelAckTicks"), 16);
}

TEST_F(CompositeProfiles, FailedTuningLeavesOutTheGlobalValuesAndHidesNoFailedPolicy) {
    machine.tools.current_windows = true;
    machine.registry.deny(qos_policy_path("java.exe"));

    const auto result = set_extreme_low_latency_profile(GUID, "", true);

    EXPECT_FALSE(result.success);
    EXPECT_THAT(result.msg,
                AllOf(StartsWith("Disable Chimney: "), HasSubstr("；Disable Heuristics: "), HasSubstr("；java.exe: ")));
    EXPECT_EQ(stored_number(SYSTEM_PROFILE, "SystemResponsiveness"), 0);
    EXPECT_EQ(tcpip_value("TcpDelAckTicks"), -1);
}

TEST_F(CompositeProfiles, TheDelayCheckNeedsEveryValue) {
    struct Case {
        std::string path;
        const char* name;
        platform::RegistryValue passes, fails;
    };
    const std::string tcpip(TCPIP_PARAMETERS);
    const std::vector<Case> rows{
        {tcpip, "TcpDelAckTicks", 16U, 15U},
        {tcpip, "TcpDelAckTicks", 17U, "16"},
        {tcpip, "InitialRtt", 16000U, 15999U},
        {tcpip, "TcpNoDelay", 0U, 1U},
        {tcpip_interface_path(GUID), "TcpAckFrequency", 2U, 1U},
        {std::string(GAMES_TASK), "Clock Rate", 25U, 26U},
        {qos_policy_path("game.exe"), "Do not use Nagle", "0", "1"},
        {qos_policy_path("game.exe"), "Do not use Nagle", 0U, 1U},
    };
    for (const auto& row : rows) {
        machine.registry.set(row.path, row.name, row.passes);
    }
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        machine.registry.set(row.path, row.name, row.fails);
        EXPECT_FALSE(check_extreme_delay_profile(GUID, "game"));
        machine.registry.erase(row.path, row.name);
        EXPECT_FALSE(check_extreme_delay_profile(GUID, "game"));
        machine.registry.set(row.path, row.name, row.passes);
        EXPECT_TRUE(check_extreme_delay_profile(GUID, "game"));
    }
    EXPECT_FALSE(check_extreme_delay_profile("{unknown}", "game"));
}

TEST_F(CompositeProfiles, TheLowLatencyCheckNeedsTheAdapterAndOnePolicy) {
    ASSERT_TRUE(set_extreme_low_latency_profile(GUID, "game", true).success);
    EXPECT_TRUE(check_extreme_low_latency_profile(GUID));
    EXPECT_FALSE(check_extreme_low_latency_profile(WIRELESS.guid));
    EXPECT_FALSE(check_extreme_low_latency_profile("{unknown}"));

    machine.registry.erase(qos_policy_path("javaw.exe"));
    machine.registry.set(qos_policy_path("java.exe"), "DSCP Value", "40");
    EXPECT_FALSE(check_extreme_low_latency_profile(GUID));
    EXPECT_TRUE(check_extreme_low_latency_profile(GUID, "game"));

    machine.registry.set(qos_policy_path("java.exe"), "DSCP Value", 46U);
    EXPECT_TRUE(check_extreme_low_latency_profile(GUID, ""));

    machine.registry.deny(QOS_POLICIES, Deny::everything);
    EXPECT_FALSE(check_extreme_low_latency_profile(GUID));
}

}  // namespace
}  // namespace core
