#include <functional>
#include <map>

#include "core/operations/registry_paths.h"
#include "tests/core/main_window/desktop.h"

namespace core {
namespace {

using platform::RegistryValue;
using simulated::Desktop;
using simulated::ETHERNET;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using ApplyAll = simulated::DesktopTest;

constexpr const char* SUCCESS = "Success\nAll settings have been successfully applied!";

const std::string ADAPTER = tcpip_interface_path(ETHERNET.guid);
const std::string JAVAW_POLICY = std::string(QOS_POLICIES) + R"(\javaw.exe)";

using Effect = std::function<bool(Desktop&)>;

Effect holds(std::string_view path, const char* name, const RegistryValue& value) {
    return
        [key = std::string(path), name, value](Desktop& desktop) { return desktop.registry.get(key, name) == value; };
}

Effect netsh(const char* keyword, const char* value) {
    return [=](Desktop& desktop) { return desktop.tools.tcp_globals.at(keyword) == value; };
}

const std::map<std::string, std::vector<Effect>>& effects_of_boxes() {
    static const std::map<std::string, std::vector<Effect>> effects{
        {"-TCP_NODELAY-", {holds(ADAPTER, "TcpNoDelay", 1U)}},
        {"-TCP_ACK_FREQ-", {holds(ADAPTER, "TcpAckFrequency", 1U)}},
        {"-PING_OPTIMIZATIONS-", {holds(TCPIP_PARAMETERS, "MaxUserPort", 65534U)}},
        {"-THROTTLING-", {holds(SYSTEM_PROFILE, "NetworkThrottlingIndex", 0xFFFFFFFFU)}},
        {"-QOS_SCHEDULER-",
         {holds(JAVAW_POLICY, "DSCP Value", "46"), holds(PSCHED_PARAMETERS, "NonBestEffortLimit", 0U)}},
        {"-AUTO_TUNING-", {netsh("autotuninglevel", "disabled")}},
        {"-ECN-", {netsh("ecncapability", "disabled")}},
        {"-TIMESTAMPS-", {netsh("timestamps", "disabled")}},
        {"-CHIMNEY-", {netsh("chimney", "disabled")}},
        {"-SCALING-", {netsh("heuristics", "disabled")}},
        {"-MEDIA_SENSING-", {holds(TCPIP_PARAMETERS, "DisableMediaSense", 1U)}},
        {"-RSS-",
         {netsh("rss", "enabled"), holds(ETHERNET.driver_key, "*RSS", "1"),
          [](Desktop& desktop) { return desktop.tools.adapter(ETHERNET).rss; }}},
        {"-RSC-", {netsh("rsc", "enabled"), [](Desktop& desktop) { return desktop.tools.adapter(ETHERNET).rsc; }}},
        {"-SYSTEM_RESPONSIVENESS-", {holds(SYSTEM_PROFILE, "SystemResponsiveness", 0U)}},
        {"-GAME_PRIORITY-", {holds(GAMES_TASK, "Scheduling Category", "High"), holds(GAMES_TASK, "GPU Priority", 8U)}},
        {"-MINECRAFT_KB_DELAY-",
         {holds(GAMES_TASK, "Scheduling Category", "Idle"), holds(SYSTEM_PROFILE, "SystemResponsiveness", 0U)}},
        {"-EXTREME_DELAY-", {holds(TCPIP_PARAMETERS, "TcpDelAckTicks", 16U), holds(JAVAW_POLICY, "DSCP Value", "46")}},
        {"-EXTREME_LOW_LAT-",
         {holds(TCPIP_PARAMETERS, "TcpDelAckTicks", 1U), holds(ADAPTER, "TcpAckFrequency", 1U),
          netsh("autotuninglevel", "disabled")}},
        {"-TIMER_RESOLUTION-", {[](Desktop& desktop) { return desktop.scheduler.timer_resolution != 0; }}},
        {"-DELIVERY_OPTIMIZATION-",
         {holds(R"(SOFTWARE\Policies\Microsoft\Windows\DeliveryOptimization)", "DODownloadMode", 0U)}},
        {"-BACKGROUND_APPS-",
         {holds(R"(HKCU\SOFTWARE\Microsoft\Windows\CurrentVersion\BackgroundAccessApplications)", "GlobalUserDisabled",
                1U)}},
        {"-NETBIOS-", {holds(netbt_interface_path(ETHERNET.guid), "NetbiosOptions", 2U)}},
        {"-LSO-", {holds(ETHERNET.driver_key, "*LsoV2IPv4", "0")}},
        {"-INTERRUPT_MODERATION-", {holds(ETHERNET.driver_key, "*InterruptModeration", "0")}},
        {"-TCP_CHECKSUM_OFFLOAD-", {holds(ETHERNET.driver_key, "*TCPChecksumOffloadIPv4", "0")}},
        {"-UDP_CHECKSUM_OFFLOAD-", {holds(ETHERNET.driver_key, "*UDPChecksumOffloadIPv4", "0")}},
        {"-DNS_CACHE_OPTIMIZATION-", {holds(DNSCACHE_PARAMETERS, "MaxCacheEntryTtlLimit", 86400U)}},
        {"-NETWORK_BUFFER_OPTIMIZATION-", {holds(AFD_PARAMETERS, "EnableDynamicBacklog", 1U)}},
        {"-TCP_CONNECTION_OPTIMIZATION-", {holds(TCPIP_PARAMETERS, "Tcp1323Opts", 3U)}},
        {"-FAST_OPEN-", {netsh("fastopen", "enabled")}},
        {"-NONSACK_RTT-", {netsh("nonsackrttresiliency", "enabled")}},
        {"-MAX_SYNRETX-", {netsh("maxsynretransmissions", "5")}},
    };
    return effects;
}

TEST(ApplyAllBoxes, EachIsInForceWhenTickedAloneAndUndoneWhenUnticked) {
    for (const auto& entry : effects_of_boxes()) {
        SCOPED_TRACE(entry.first);
        Desktop desktop;
        const auto expect_effects = [&](bool in_force) {
            return [&, in_force](auto& /*window*/) {
                for (const auto& effect : entry.second) {
                    EXPECT_EQ(effect(desktop), in_force);
                }
            };
        };
        desktop.user.set("-MAX_SYNRETX_VAL-", "5");
        desktop.user.set(entry.first, true).press("-APPLY_ALL-").then(expect_effects(true));
        desktop.user.set(entry.first, false).press("-APPLY_ALL-").then(expect_effects(false));
        Desktop::run();
        EXPECT_THAT(desktop.messages(), ElementsAre(SUCCESS, SUCCESS));
    }
}

TEST_F(ApplyAll, TheTableAboveHasEveryBoxOfTheTabs) {
    Desktop::run();
    for (const auto& [key, value] : user.window(0).values) {
        EXPECT_TRUE(!std::holds_alternative<bool>(value) || key == "-AUTO_KICK-" || effects_of_boxes().contains(key))
            << key;
    }
}

TEST_F(ApplyAll, WritesTheFieldsAndSavesThemWithNoProfileActive) {
    _save_user_settings({{"active_profile", "-PROFILE_STABILITY-"}});
    user.set("-QOS_SCHEDULER-", true).set("-QOS_APP-", "game").set("-QOS_DSCP-", " 63 ");
    user.set("-MAX_CONN-", "+100").set("-INITIAL_RTO-", "300").set("-MAX_SYNRETX_VAL-", "unused");
    user.press("-APPLY_ALL-").then([](auto&) { EXPECT_EQ(Desktop::saved("-MAX_CONN-"), "+100"); });
    Desktop::run();

    for (const auto& effect :
         {holds(std::string(QOS_POLICIES) + R"(\game.exe)", "DSCP Value", "63"),
          holds(TCPIP_PARAMETERS, "MaxConnectionsPerServer", 100U), holds(TCPIP_PARAMETERS, "InitialRto", 300U),
          holds(TCPIP_PARAMETERS, "TcpMaxDataRetransmissions", 2U), holds(ADAPTER, "TcpAckFrequency", 2U),
          netsh("maxsynretransmissions", "2")}) {
        EXPECT_TRUE(effect(desktop));
    }
    EXPECT_THAT(desktop.status_pane(), HasSubstr("None (or Custom Settings)"));
    EXPECT_THAT(desktop.status_pane(), HasSubstr("300"));
}

TEST_F(ApplyAll, LowLatencyWinsOverDelay) {
    user.set("-EXTREME_DELAY-", true).set("-EXTREME_LOW_LAT-", true).press("-APPLY_ALL-");
    Desktop::run();
    EXPECT_TRUE(holds(TCPIP_PARAMETERS, "TcpDelAckTicks", 1U)(desktop));
}

TEST(ApplyAllNumbers, ABadOneAppliesNothing) {
    using Field = std::pair<const char*, const char*>;
    for (const auto& [key, text] : {Field{"-QOS_DSCP-", "abc"}, Field{"-QOS_DSCP-", "64"}, Field{"-QOS_DSCP-", "-1"},
                                    Field{"-QOS_DSCP-", "4294967342"}, Field{"-MAX_CONN-", ""},
                                    Field{"-INITIAL_RTO-", "2.5"}, Field{"-MAX_SYNRETX_VAL-", "x"}}) {
        SCOPED_TRACE(text);
        Desktop desktop;
        const auto untouched = desktop.tuning();
        desktop.user.set("-QOS_SCHEDULER-", true).set("-MAX_SYNRETX-", true).set(key, text).press("-APPLY_ALL-");
        Desktop::run();
        EXPECT_THAT(desktop.messages(), ElementsAre("Error\nPlease enter a valid number!"));
        EXPECT_EQ(desktop.tuning(), untouched);
    }
}

TEST_F(ApplyAll, TheRangeOfADscpValueMattersOnlyWhileItsBoxIsTicked) {
    user.set("-QOS_SCHEDULER-", true).set("-QOS_DSCP-", "64").set("-QOS_SCHEDULER-", false).press("-APPLY_ALL-");
    Desktop::run();
    EXPECT_THAT(desktop.messages(), ElementsAre(SUCCESS));
}

TEST_F(ApplyAll, ListsTheFailuresInOrderAndAppliesTheRest) {
    desktop.answer("chimney=", {1, "refused"});
    user.set("-QOS_SCHEDULER-", true).set("-QOS_APP-", "").press("-APPLY_ALL-");
    Desktop::run();

    EXPECT_THAT(
        platform::split(desktop.messages().at(0), '\n'),
        ElementsAre("Error", "The following errors occurred while applying settings:",
                    "QoS DSCP: QoS 應用程式名稱不能為空。", StartsWith("TCP Chimney Offload: "), HasSubstr("refused")));
    EXPECT_TRUE(holds(TCPIP_PARAMETERS, "TcpMaxDataRetransmissions", 2U)(desktop));
}

}  // namespace
}  // namespace core
