#include "core/refresh/refresh.h"

#include "core/operations/registry_paths.h"
#include "tests/simulated/machine_test.h"

namespace core {
namespace {

using simulated::ETHERNET;
using simulated::ToolLanguage;
using simulated::WIRELESS;
using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;
using Refresh = simulated::MachineTest;

std::string refresh_log() {
    const auto result = use_settings_now(ETHERNET.guid, ETHERNET.description);
    EXPECT_TRUE(result.success);
    return result.msg;
}

TEST_F(Refresh, LogsOneBlockForEachToolInOrder) {
    machine.answer("ipconfig /flushdns", {0, "\nflushed\n", "ignored"});
    machine.answer("ipconfig /renew 無線網路 2", {0, "renewed"});
    machine.answer("ipconfig /registerdns", {5, " \n", "refused\n"});
    machine.answer("nbtstat -R", {0, "purged"});
    machine.answer("nbtstat -RR", {0, "registered"});

    EXPECT_EQ(
        use_settings_now(WIRELESS.guid, WIRELESS.description),
        (setter_result{true,
                       "[ipconfig /flushdns] rc=0\nflushed\n\n[ipconfig /renew 無線網路 2] rc=0\nrenewed\n\n"
                       "[netsh interface ip delete arpcache] rc=0\nOk.\n\n[ipconfig /registerdns] rc=5\nrefused\n\n"
                       "[nbtstat -R] rc=0\npurged\n\n[nbtstat -RR] rc=0\nregistered"}));
}

TEST_F(Refresh, RenewsOnlyAConnectedDhcpAdapterWhicheverToolTells) {
    struct Case {
        bool connected;
        bool dhcp;
        const char* block;
    };
    for (const auto& row : {Case{true, true, "[ipconfig /renew Bob’s LAN] rc=0\n"},
                            Case{true, false, "[ipconfig /renew] 跳過：Bob’s LAN（非 DHCP）"},
                            Case{false, true, "[ipconfig /renew] 跳過：Bob’s LAN（未連線）"},
                            Case{false, false, "[ipconfig /renew] 跳過：Bob’s LAN（未連線, 非 DHCP）"}}) {
        simulated::StartedMachine fresh;
        fresh.tools.adapter(ETHERNET) = {.alias = "Bob’s LAN", .connected = row.connected, .dhcp = row.dhcp};
        EXPECT_THAT(refresh_log(), HasSubstr(row.block));

        fresh.fail_to_start("powershell");
        for (const auto language : {ToolLanguage::english, ToolLanguage::traditional_chinese}) {
            fresh.tools.language = language;
            EXPECT_THAT(use_settings_now(ETHERNET.guid, "Bob’s LAN").msg, HasSubstr(row.block));
        }
    }
}

TEST_F(Refresh, AnAdaptersNameIsNeverAPattern) {
    machine.tools.adapter(WIRELESS).enabled = false;
    const auto before = machine.tools;
    for (const auto* name : {"*", "Eth*", "Etherne?", "[E]thernet", "`Ethernet"}) {
        EXPECT_THAT(use_settings_now("{unknown}", name, true).msg,
                    AllOf(HasSubstr("toggle=False"), HasSubstr("（未連線, 非 DHCP）")));
        EXPECT_EQ(machine.tools, before) << name;
    }

    machine.tools.adapter(ETHERNET).alias = "LAN* [2]";
    EXPECT_THAT(use_settings_now(ETHERNET.guid, "", true).msg,
                AllOf(HasSubstr("[if down LAN* [2]] rc=0"), HasSubstr("[ipconfig /renew LAN* [2]] rc=0")));
}

TEST_F(Refresh, AVeryLongLineIsReadLikeAnyOther) {
    machine.fail_to_start("Get-NetIPInterface");
    machine.answer("show config", {0, "DHCP enabled:" + std::string(200'000, ' ') + "Yes\n", ""});

    EXPECT_THAT(refresh_log(), HasSubstr("[ipconfig /renew Ethernet] rc=0"));
}

TEST_F(Refresh, AToolThatFailsStopsNothing) {
    machine.fail_to_start("ipconfig");
    machine.tools.netsh_needs_elevation = true;

    const auto log = refresh_log();

    EXPECT_THAT(log, StartsWith(std::string("[ipconfig /flushdns] rc=-1\n") + simulated::NOT_FOUND));
    EXPECT_THAT(log, HasSubstr("(Run as administrator).\n\n[arp -d *] rc=0\n"));
    EXPECT_THAT(log, HasSubstr("[nbtstat -RR] rc=0"));
}

TEST_F(Refresh, NetbiosNamesAreRefreshedOnlyWhereActiveAndMayBeCoolingDown) {
    machine.tools.netbios_cooling_down = true;
    for (const auto language : {ToolLanguage::english, ToolLanguage::traditional_chinese}) {
        machine.tools.language = language;
        EXPECT_THAT(refresh_log(), EndsWith("\n\n[nbtstat -RR] 提示冷卻中，稍後自動生效（不影響設定）。"));
    }

    const auto skipped = EndsWith("\n\n[nbtstat] 介面 NetBIOS 已停用，略過名稱刷新。");
    machine.registry.set(netbt_interface_path(ETHERNET.guid), "NetbiosOptions", 2U);
    EXPECT_THAT(refresh_log(), skipped);
    EXPECT_THAT(use_settings_now("", "Ethernet").msg, skipped);
}

TEST_F(Refresh, TheKickComesFirstAndItsFailureIsOnlyLogged) {
    EXPECT_THAT(use_settings_now(ETHERNET.guid, "", true, 2).msg,
                HasSubstr("[if up Ethernet] rc=0 \n[result] aggressive toggle=True\n\n[ipconfig /flushdns]"));
    EXPECT_EQ(machine.elapsed_ms, 2000);

    machine.fail_to_start("Get-Process");
    const auto result = use_settings_now(ETHERNET.guid, "", true);
    EXPECT_TRUE(result.success);
    EXPECT_THAT(result.msg,
                StartsWith(std::string("[強制斷線]\n強制斷線失敗：") + simulated::NOT_FOUND + "\n\n[ipconfig"));
}

}  // namespace
}  // namespace core
