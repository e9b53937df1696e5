#include "core/system_tweaks/qos.h"

#include "tests/core/setter_cases.h"

namespace core {
namespace {

using namespace simulated;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using Qos = MachineTest;

const std::string POLICIES = R"(SOFTWARE\Microsoft\Windows NT\CurrentVersion\Qos\)";
const std::string JAVAW = POLICIES + "javaw.exe";
const std::string JAVA = POLICIES + "java.exe";
const std::string FAILED = "設定 QoS 失敗：\n請以管理員身份執行程式\n錯誤: ";
const std::string NAGLE_FAILED = "設定應用程式 Nagle 失敗：";
const std::string RESTORED = "QoS 策略已成功還原。";

TEST_F(Qos, SettersWriteTheirValues) {
    constexpr auto CREATED = MissingKey::is_created;
    const auto capitals = POLICIES + "Game.EXE.exe";
    check_setter(FAILED, {
                             {call(set_qos_dscp, "javaw", 46, true),
                              "'javaw.exe' 的 QoS DSCP 值已設定為 46。",
                              {{JAVAW, {{"Do not use Nagle", "1"}, {"DSCP Value", "46"}}, CREATED}}},
                             {call(set_qos_dscp, "Game.EXE", -1, true),
                              "'Game.EXE.exe' 的 QoS DSCP 值已設定為 -1。",
                              {{capitals, {{"Do not use Nagle", "1"}, {"DSCP Value", "-1"}}, CREATED}}},
                             {call(set_qos_dscp, "javaw.exe", 46, false),
                              RESTORED,
                              {{JAVAW, {{"Do not use Nagle", DELETED}, {"DSCP Value", DELETED}}, CREATED}}},
                         });
    check_setter(NAGLE_FAILED, {
                                   {call(set_app_nagle, "java", true),
                                    "java.exe 的 Nagle 選項已設定為 停用Nagle(低延遲)。",
                                    {{JAVA, {{"Do not use Nagle", "1"}}, CREATED}}},
                                   {call(set_app_nagle, "java.exe", false),
                                    "java.exe 的 Nagle 選項已設定為 啟用Nagle(高延遲)。",
                                    {{JAVA, {{"Do not use Nagle", "0"}}, CREATED}}},
                               });
    const auto* const psched = R"(SYSTEM\CurrentControlSet\Services\Psched\Parameters)";
    check_setter(
        "設定 QoS 封包排程器失敗：\n請以管理員身份執行程式\n錯誤: ",
        {
            {call(set_qos_scheduler, true), "QoS 封包排程器設定已更新。", {{psched, {{"NonBestEffortLimit", 0}}}}},
            {call(set_qos_scheduler, false), "QoS 封包排程器設定已更新。", {{psched, {{"NonBestEffortLimit", 1}}}}},
        });
}

TEST_F(Qos, ANameThatIsNoFileNameReachesNoKey) {
    for (const auto& name :
         std::vector<std::string>{R"(C:\Games\javaw.exe)", R"(\SOFTWARE\x)", "bin/java", "C:java", {"\0x", 2}}) {
        for (const bool enable : {true, false}) {
            EXPECT_THAT(set_qos_dscp(name, 46, enable), testing::FieldsAre(false, StartsWith(FAILED)));
            EXPECT_THAT(set_app_nagle(name, enable), testing::FieldsAre(false, StartsWith(NAGLE_FAILED)));
        }
    }
    EXPECT_EQ(set_qos_dscp(" \t", 46, true), (setter_result{false, "QoS 應用程式名稱不能為空。"}));
    EXPECT_THAT(machine.registry_calls.all(), IsEmpty());

    EXPECT_EQ(set_qos_dscp("", 46, false), (setter_result{true, RESTORED}));
}

TEST_F(Qos, RestoringDeletesThePolicyButNeverWhatLiesBelowIt) {
    ASSERT_TRUE(set_dscp_for_java_family(46, true).success);
    machine.registry.create(JAVAW + "\\Foreign");

    EXPECT_EQ(set_dscp_for_java_family(46, false), (setter_result{true, FAILED + ACCESS_DENIED + " / " + RESTORED}));
    EXPECT_EQ(machine.registry.get(JAVAW, "DSCP Value"), platform::RegistryValue("46"));
    EXPECT_FALSE(machine.registry.has_key(JAVA));
}

TEST_F(Qos, TheJavaFamilyFailsOnlyWhenBothLaunchersDo) {
    machine.registry.deny(JAVA);
    EXPECT_TRUE(set_dscp_for_java_family(46, true).success);
    machine.registry.deny(JAVAW);
    EXPECT_FALSE(set_dscp_for_java_family(46, true).success);
}

TEST_F(Qos, EachAddressOfAHostGetsOnePolicyInTheOrderOfTheirTexts) {
    machine.hosts["o'host:1"] = {"127.9.0.1", "127.10.0.1", "127.9.0.1"};
    machine.answer("127.10.0.1", {0, " made \n"});
    machine.answer("127.9.0.1", {1, "ignored", "refused\n"});

    EXPECT_EQ(
        set_qos_target_host("o'host:1", 46),
        (setter_result{true, "ZO_DSCP_o'host_1_127.10.0.1 -> rc=0 made\nZO_DSCP_o'host_1_127.9.0.1 -> rc=1 refused"}));
    EXPECT_THAT(
        machine.commands.all(),
        ElementsAre("powershell -NoProfile -Command $n='ZO_DSCP_o''host_1_127.10.0.1';if(Get-NetQosPolicy -Name $n "
                    "-ErrorAction SilentlyContinue){  Remove-NetQosPolicy -Name $n -Confirm:$false -ErrorAction "
                    "SilentlyContinue};New-NetQosPolicy -Name $n -IPDstPrefix '127.10.0.1/32' -DSCPValue 46 "
                    "-NetworkProfile All -Precedence 127 -ErrorAction SilentlyContinue",
                    HasSubstr("'127.9.0.1/32'")));
}

TEST_F(Qos, AHostWithoutAddressesOrAMachineWithoutPowerShellFails) {
    const std::string failed = "設定主機 DSCP 失敗：";
    machine.hosts["v6.example"] = {};
    EXPECT_EQ(set_qos_target_host("v6.example", 46), (setter_result{false, "解析不到 IPv4：v6.example"}));
    EXPECT_EQ(set_qos_target_host("unknown.example", 46), (setter_result{false, failed + NO_SUCH_HOST}));
    EXPECT_THAT(machine.commands.all(), IsEmpty());

    machine.fail_to_start("powershell");
    EXPECT_EQ(set_qos_target_host("127.0.0.1", 46), (setter_result{false, failed + NOT_FOUND}));
}

}  // namespace
}  // namespace core
