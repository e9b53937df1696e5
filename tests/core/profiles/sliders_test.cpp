#include "core/profiles/sliders.h"

#include <cmath>
#include <stdexcept>
#include <tuple>

#include "platform/text.h"
#include "tests/core/profiles/tuned_machine.h"

namespace core {
namespace {

using namespace simulated;
using testing::IsEmpty;
using Sliders = MachineTest;

TEST_F(Sliders, TheCurvesGiveTheNumbers) {
    struct Case {
        double delay, hitreg;
        int ticks, ack_frequency, buffers, rto, data, conn;
    };
    // The setters keep the ticks to 16, the timeout to 5000 and the retransmissions to 10.
    for (const auto& row : std::vector<Case>{
             {0, 0, 0, 1, 256, 500, 8, 4},
             {29.9, 25, 2, 1, 572, 587, 8, 4},
             {30, 40, 2, 2, 993, 677, 9, 4},
             {50, 50, 5, 2, 1358, 747, 10, 5},
             {59.9, 80, 7, 2, 2825, 1000, 10, 6},
             {60, 80.1, 7, 3, 4096, 1001, 10, 6},
             {63, 50, 8, 4, 1358, 747, 10, 5},
             {99, 99, 15, 4, 4096, 1189, 10, 6},
             {100, 100, 16, 5, 4096, 1200, 10, 7},
             {150, 150, 16, 6, 4096, 1785, 10, 9},
             {1e300, 1e300, 16, 2147483647, 4096, 5000, 10, 10},
         }) {
        SCOPED_TRACE(fmt::format("{}, {}", row.delay, row.hitreg));
        EXPECT_THAT(apply_slider_settings(GUID, row.delay, row.hitreg), IsEmpty());

        EXPECT_EQ(tcpip_value("TcpDelAckTicks"), row.ticks);
        EXPECT_EQ(interface_value("TcpAckFrequency"), row.ack_frequency);
        EXPECT_EQ(driver_value("*ReceiveBuffers"), std::to_string(row.buffers));
        EXPECT_EQ(tcpip_value("InitialRto"), row.rto);
        EXPECT_EQ(tcpip_value("TcpMaxDataRetransmissions"), row.data);
        EXPECT_EQ(tcpip_value("TcpMaxConnectRetransmissions"), row.conn);
    }
}

std::string switches_in_force() {
    std::vector<std::string> words;
    for (const auto& [word, on] : {
             std::pair{"flush", sockets_flush()},
             {"moderation", driver_value("ITR") == "1"},
             {"offloads", driver_value("*LsoV2IPv4") == "1"},
             {"rsc", netsh_enables("rsc")},
             {"pacing", machine().tools.tcp_globals.at("pacingprofile") != "off"},
             {"kb", machine().registry.get(GAMES_TASK, "SFIO Priority") == platform::RegistryValue("Idle")},
         }) {
        if (on) {
            words.emplace_back(word);
        }
    }
    return platform::join(words, " ");
}

TEST_F(Sliders, TheThresholdsFlipTheSwitches) {
    for (const auto& [delay, hitreg, expected] : std::vector<std::tuple<double, double, const char*>>{
             {39.9, 29.9, "flush"},
             {40, 30, "offloads"},
             {49.9, 50, "offloads"},
             {50, 50, "moderation offloads pacing"},
             {80, 50, "moderation offloads pacing"},
             {90, 50, "moderation offloads pacing kb"},
             {91, 20, "moderation rsc pacing kb"},
             {100, 19.9, "flush pacing kb"},
             {0, 80, "flush offloads"},
             {0, 80.1, "moderation offloads rsc"},
         }) {
        EXPECT_THAT(apply_slider_settings(GUID, delay, hitreg), IsEmpty());
        EXPECT_EQ(switches_in_force(), expected) << delay << ", " << hitreg;
    }
}

TEST_F(Sliders, AFailedStepIsReportedAndTheRestStillRun) {
    machine.registry.deny_value(TCPIP_PARAMETERS, "InitialRto");

    EXPECT_THAT(apply_slider_settings(GUID, 50, 50), testing::ElementsAre(testing::StartsWith("InitialRTO: ")));
    EXPECT_EQ(tcpip_value("DisableMediaSense"), 1);
}

TEST_F(Sliders, APositionOffTheCurveIsRefusedBeforeAnythingRuns) {
    machine.registry_calls.take();
    for (const double bad : {-1.0, std::nan(""), HUGE_VAL}) {
        EXPECT_THROW(std::ignore = apply_slider_settings(GUID, bad, 50), std::invalid_argument);
        EXPECT_THROW(std::ignore = apply_slider_settings(GUID, 50, bad), std::invalid_argument);
    }
    EXPECT_THAT(machine.registry_calls.all(), IsEmpty());
    EXPECT_THAT(machine.commands.all(), IsEmpty());
}

}  // namespace
}  // namespace core
