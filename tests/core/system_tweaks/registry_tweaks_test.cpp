#include "core/system_tweaks/afd_buffering.h"
#include "core/system_tweaks/multimedia_scheduler.h"
#include "core/system_tweaks/services.h"
#include "tests/core/setter_cases.h"

namespace core {
namespace {

using namespace simulated;

constexpr auto CREATED = MissingKey::is_created;
constexpr const char* PROFILE = R"(SOFTWARE\Microsoft\Windows NT\CurrentVersion\Multimedia\SystemProfile)";
constexpr const char* GAMES = R"(SOFTWARE\Microsoft\Windows NT\CurrentVersion\Multimedia\SystemProfile\Tasks\Games)";
constexpr const char* TCPIP = R"(SYSTEM\CurrentControlSet\Services\Tcpip\Parameters)";
constexpr const char* NDU = R"(SYSTEM\CurrentControlSet\Services\Ndu)";

TEST(AfdBuffering, IsWrittenAndDeletedAsAGroup) {
    const auto* const afd = R"(SYSTEM\CurrentControlSet\Services\Afd\Parameters)";
    const SetterCases rows{
        {call(set_afd_buffering_parameters, true),
         "AFD Socket 層緩衝已 停用 (低延遲模式)。",
         {{afd,
           {{"FastSendDatagramThreshold", 65536}, {"DefaultSendWindow", 0}, {"DefaultReceiveWindow", 0}},
           CREATED}}},
        {call(set_afd_buffering_parameters, false),
         "AFD Socket 層緩衝已 還原預設。",
         {{afd,
           {{"FastSendDatagramThreshold", DELETED}, {"DefaultSendWindow", DELETED}, {"DefaultReceiveWindow", DELETED}},
           CREATED}}},
    };
    check_setter("設定 AFD 參數失敗: ", rows);
}

TEST(MultimediaScheduler, SystemProfileValues) {
    check_setter("設定網路節流失敗：\n請以管理員身份執行程式\n錯誤: ",
                 {{call(set_network_throttling, true), "", {{PROFILE, {{"NetworkThrottlingIndex", 4294967295}}}}},
                  {call(set_network_throttling, false), "", {{PROFILE, {{"NetworkThrottlingIndex", 10}}}}}});
    check_setter("設定系統響應優先失敗：\n請以管理員身份執行程式\n錯誤: ",
                 {{call(set_system_responsiveness, true), "", {{PROFILE, {{"SystemResponsiveness", 0}}}}},
                  {call(set_system_responsiveness, false), "", {{PROFILE, {{"SystemResponsiveness", 10}}}}}});
}

TEST(MultimediaScheduler, GamesTaskValues) {
    const SetterCases priority{
        {call(set_game_priority, true),
         "遊戲任務優先級設定已更新。",
         {{GAMES, {{"Scheduling Category", "High"}, {"Priority", 8}, {"GPU Priority", 8}}, CREATED}}},
        {call(set_game_priority, false),
         "遊戲任務優先級設定已更新。",
         {{GAMES, {{"Scheduling Category", "Medium"}, {"Priority", 2}, {"GPU Priority", 2}}}}},
    };
    check_setter("設定遊戲優先級失敗：\n請以管理員身份執行程式\n錯誤: ", priority);

    const SetterCases kb_delay{
        {call(set_kb_delay_multimedia_profile, true),
         "遊戲多媒體排程器已設為 KB 延遲模式。",
         {{GAMES,
           {{"Scheduling Category", "Idle"}, {"SFIO Priority", "Idle"}, {"Priority", 0}, {"GPU Priority", 0}},
           CREATED}}},
        {call(set_kb_delay_multimedia_profile, false),
         "遊戲多媒體排程器已設為 預設高效能模式。",
         {{GAMES,
           {{"Scheduling Category", "High"}, {"SFIO Priority", "Normal"}, {"Priority", 8}, {"GPU Priority", 8}},
           CREATED}}},
    };
    check_setter("設定遊戲多imedia排程器失敗: ", kb_delay);
}

TEST(MultimediaScheduler, KbDelayOptimizationValues) {
    const KeyLeft idle{GAMES,
                       {{"Scheduling Category", "Idle"},
                        {"SFIO Priority", "Idle"},
                        {"Background Only", "True"},
                        {"Priority", 0},
                        {"GPU Priority", 0},
                        {"Clock Rate", 50}}};
    const KeyLeft medium{GAMES,
                         {{"Scheduling Category", "Medium"},
                          {"SFIO Priority", "Normal"},
                          {"Background Only", "True"},
                          {"Priority", 2},
                          {"GPU Priority", 0},
                          {"Clock Rate", 2500}}};
    const auto* const done = "Minecraft擊退延遲排程器已加強設定。";
    const SetterCases rows{
        {call(set_minecraft_kb_delay_optimization, true), done, {idle, {PROFILE, {{"SystemResponsiveness", 0}}}}},
        {call(set_minecraft_kb_delay_optimization, false), done, {medium, {PROFILE, {{"SystemResponsiveness", 20}}}}},
    };
    check_setter("設定Minecraft擊退延遲優化時發生錯誤：", rows);
}

TEST(MultimediaScheduler, TheKbDelayCheckNeedsEveryCondition) {
    struct Change {
        const char* key;
        const char* name;
        platform::RegistryValue value;
        bool still_holds = false;
    };
    for (const auto& change : std::vector<Change>{
             {PROFILE, "NetworkThrottlingIndex", 1U, true},
             {TCPIP, "TcpDelAckTicks", 16U, true},
             {PROFILE, "NetworkThrottlingIndex", 10U},
             {PROFILE, "SystemResponsiveness", "0"},
             {GAMES, "Scheduling Category", "idle"},
             {GAMES, "Clock Rate", 51U},
             {TCPIP, "TcpDelAckTicks", 7U},
             {TCPIP, "TcpDelAckTicks", "8"},
             {TCPIP, "InitialRtt", 11999U},
         }) {
        StartedMachine machine;
        ASSERT_TRUE(set_minecraft_kb_delay_optimization(true).success && set_network_throttling(true).success);
        machine.registry.set(TCPIP, "TcpDelAckTicks", 8U);
        EXPECT_FALSE(check_minecraft_kb_delay_optimization());
        machine.registry.set(TCPIP, "InitialRtt", 12000U);
        EXPECT_TRUE(check_minecraft_kb_delay_optimization());

        machine.registry.set(change.key, change.name, change.value);
        EXPECT_EQ(check_minecraft_kb_delay_optimization(), change.still_holds) << change.name;

        machine.registry.deny(change.key, Deny::everything);
        EXPECT_FALSE(check_minecraft_kb_delay_optimization());
    }
}

TEST(Services, PoliciesAreCreatedToDisableAndRestoringCreatesNothing) {
    const auto* const dns = R"(SOFTWARE\Policies\Microsoft\Windows NT\DNSClient)";
    check_setter(
        "設定 LLMNR 失敗：",
        {{call(set_llmnr, true), "LLMNR 已停用。", {{dns, {{"EnableMulticast", 0}}, CREATED}}},
         {call(set_llmnr, false), "LLMNR 已還原。", {{dns, {{"EnableMulticast", DELETED}}, MissingKey::not_checked}}}});

    const auto* const delivery = R"(SOFTWARE\Policies\Microsoft\Windows\DeliveryOptimization)";
    const SetterCases rows{
        {call(set_delivery_optimization, true),
         "Windows Update 傳遞優化已禁用。",
         {{delivery, {{"DODownloadMode", 0}}, CREATED}}},
        {call(set_delivery_optimization, false),
         "Windows Update 傳遞優化已還原。",
         {{delivery, {{"DODownloadMode", DELETED}}, MissingKey::not_checked}}},
    };
    check_setter("設定傳遞優化失敗：\n請以管理員身份執行程式\n錯誤: ", rows);

    const StartedMachine machine;
    EXPECT_TRUE(set_llmnr(false).success && set_delivery_optimization(false).success);
    EXPECT_FALSE(machine.registry.has_key(R"(SOFTWARE\Policies)"));
}

TEST(Services, BackgroundAppsAreTheCurrentUsers) {
    const auto* const apps = R"(HKCU\SOFTWARE\Microsoft\Windows\CurrentVersion\BackgroundAccessApplications)";
    const auto* const done = "背景應用程式設定已更新。請重新啟動電腦以生效。";
    check_setter("設定背景應用程式失敗：\n錯誤: ",
                 {{call(set_background_apps, true), done, {{apps, {{"GlobalUserDisabled", 1}}}}},
                  {call(set_background_apps, false), done, {{apps, {{"GlobalUserDisabled", 0}}}}}});
}

TEST(Services, OnlyTheResetOfNduReportsAFailure) {
    check_setter("還原 NDU 服務失敗：",
                 {{call(reset_ndu_service), "NDU 服務已還原為預設值 (自動)。", {{NDU, {{"Start", 2}}}}}});

    StartedMachine machine;
    expect_success({call(set_ndu_disabled, true), "NDU 服務已停用（可能需重啟）。", {{NDU, {{"Start", 4}}}}});
    expect_success({call(set_ndu_disabled, false), "NDU 服務已還原（可能需重啟）。", {{NDU, {{"Start", 2}}}}});
    machine.registry.erase(NDU);
    expect_success({call(set_ndu_disabled, true), std::string("NDU 設定已跳過：") + NOT_FOUND, {}});
}

}  // namespace
}  // namespace core
