#include "enhancements/profiles.h"

#include <array>
#include <tuple>

#include "core/operations/registry_paths.h"
#include "core/system_tweaks/qos.h"
#include "tests/simulated/machine_test.h"

namespace enhancements {
namespace {

using core::TCPIP_PARAMETERS;
using simulated::ETHERNET;
using simulated::WIRELESS;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::StartsWith;

constexpr std::array PROFILES{apply_profile_recommended_v2, apply_profile_low_latency_v2, apply_profile_stability_v2,
                              apply_profile_kb_delay_v2};

class EnhancedProfiles : public simulated::MachineTest {
protected:
    [[nodiscard]] std::string stored(std::string_view path, std::string_view name) const {
        const auto value = machine.registry.get(path, name);
        if (!value) {
            return "absent";
        }
        const auto* number = std::get_if<std::uint32_t>(&*value);
        return number != nullptr ? std::to_string(*number) : std::get<std::string>(*value);
    }

    // What tells the profiles apart.
    [[nodiscard]] std::vector<std::string> traits() const {
        const auto adapter = core::tcpip_interface_path(WIRELESS.guid);
        return {
            stored(adapter, "TcpNoDelay"),
            stored(adapter, "TCPNoNagle"),
            stored(adapter, "TcpAckFrequency"),
            stored(TCPIP_PARAMETERS, "TcpDelAckTicks"),
            stored(TCPIP_PARAMETERS, "InitialRto"),
            stored(core::AFD_PARAMETERS, "FastSendDatagramThreshold"),
            stored(WIRELESS.driver_key, "*LsoV2IPv4"),
            stored(WIRELESS.driver_key, "*ReceiveBuffers"),
            machine.tools.tcp_globals.at("rsc"),
            machine.tools.tcp_globals.at("maxsynretransmissions"),
        };
    }
};

TEST_F(EnhancedProfiles, EachLeavesItsOwnTraitsWhicheverRanBefore) {
    const std::array<std::vector<std::string>, PROFILES.size()> expected{{
        {"1", "1", "2", "4", "600", "65536", "0", "2048", "disabled", "2"},
        {"1", "1", "1", "0", "600", "65536", "0", "1024", "disabled", "2"},
        {"1", "1", "1", "0", "1200", "absent", "1", "4096", "enabled", "3"},
        {"0", "0", "5", "16", "900", "absent", "1", "4096", "disabled", "2"},
    }};
    for (const auto earlier : PROFILES) {
        for (std::size_t i = 0; i < PROFILES.size(); ++i) {
            std::ignore = earlier(WIRELESS.guid);
            EXPECT_THAT(PROFILES.at(i)(WIRELESS.guid), Each(StartsWith("[MTU] "))) << "profile " << i;
            EXPECT_EQ(traits(), expected.at(i)) << "profile " << i;
        }
    }
}

TEST_F(EnhancedProfiles, TheSharedStepsRunLastAndTheirValuesStand) {
    std::ignore = apply_profile_kb_delay_v2(WIRELESS.guid);

    EXPECT_EQ(stored(core::GAMES_TASK, "Scheduling Category"), "High");
    EXPECT_EQ(stored(core::GAMES_TASK, "SFIO Priority"), "Idle");
    EXPECT_EQ(stored(WIRELESS.driver_key, "*InterruptModeration"), "0");
    EXPECT_EQ(stored(TCPIP_PARAMETERS, "EnablePMTUBHDetect"), "0");
}

TEST_F(EnhancedProfiles, TheGameAndTheSystemAreTunedButNoOtherAdapter) {
    const auto& game = machine.tools.start_process("javaw");
    machine.tools.path_mtu = 1492;
    const auto other_driver = machine.registry.values(ETHERNET.driver_key);

    std::ignore = apply_profile_recommended_v2(WIRELESS.guid);

    EXPECT_EQ(game.priority, "High");
    EXPECT_NE(game.affinity, 0U);
    EXPECT_EQ(stored(core::qos_policy_path("javaw.exe"), core::QOS_DSCP_VALUE), "46");
    EXPECT_EQ(machine.tools.tcp_globals.at("autotuninglevel"), "disabled");
    EXPECT_EQ(machine.tools.dynamic_ports.at("udp"), (simulated::PortRange{1024, 64511}));
    EXPECT_EQ(stored(core::netbt_interface_path(WIRELESS.guid), "NetbiosOptions"), "2");
    EXPECT_EQ(machine.tools.adapter(WIRELESS).mtu, 1492);

    EXPECT_EQ(machine.registry.values(ETHERNET.driver_key), other_driver);
    EXPECT_EQ(machine.tools.adapter(ETHERNET).mtu, 1500);
}

TEST_F(EnhancedProfiles, TheMtuIsSearchedFirstAndLoggedAfterTheFailures) {
    machine.answer("ecncapability", {1, "Refused.\n", ""});
    machine.answer("chimney", {1, "Gone.\n", ""});

    EXPECT_THAT(apply_profile_low_latency_v2(ETHERNET.guid),
                ElementsAre("★★ ECN: 設定 ECN 失敗。\n指令錯誤: Refused.",
                            "停用 Chimney: 設定 TCP Chimney Offload 失敗。\n指令錯誤: Gone.",
                            StartsWith("[MTU] 目標: "), "[MTU] 最佳 MTU: 1500", "[MTU] MTU=1500 (最佳)"));
    EXPECT_THAT(machine.commands.all().at(0), StartsWith("ping "));
}

TEST_F(EnhancedProfiles, WithoutAnAdapterTheMachineWideStepsStillRun) {
    EXPECT_THAT(apply_profile_stability_v2(""), Contains(StartsWith("停用 NetBIOS: ")));

    EXPECT_EQ(stored(TCPIP_PARAMETERS, "InitialRto"), "1200");
    EXPECT_EQ(stored(TCPIP_PARAMETERS, "MaxConnectionsPerServer"), "65534");
    EXPECT_THAT(machine.registry.values(std::string(TCPIP_PARAMETERS) + R"(\Interfaces)"), testing::IsEmpty());
}

}  // namespace
}  // namespace enhancements
