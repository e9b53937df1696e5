#include "core/profiles/dynamic_plan.h"

#include <cmath>
#include <stdexcept>

#include "tests/core/profiles/tuned_machine.h"

namespace core {
namespace {

using namespace simulated;
using testing::IsEmpty;
using DynamicPlan = MachineTest;

TEST_F(DynamicPlan, TheLineDecidesTimeoutRetransmissionsAndTimestamps) {
    struct Case {
        double ping, jitter, loss;
        const char* goal;
        int rto, data, conn;
        bool timestamps;
    };
    APP_LANG = Language::en_us;
    for (const auto& row : std::vector<Case>{
             {40, 4, 0.5, "low_latency", 165, 12, 6, false},
             {0, 0, 0, "stability", 20, 14, 7, false},
             {-5, -1, -2, "recommended", 20, 12, 6, false},
             {-50, 10, 0, "hitreg_priority", 91, 12, 6, false},
             {80, 0, 3.9, "Stability", 357, 15, 7, false},
             {150, 10, 1, "low_latency", 555, 13, 6, true},
             {151, 10, 1, "low_latency", 651, 13, 6, true},
             {151, 0, 0, "stability", 604, 14, 7, true},
             {200, 30, 3, "balanced", 1067, 15, 7, true},
             {3000, 100, 20, "kb_delay", 5000, 32, 16, true},
             {1e308, 1e308, 1e308, "balanced", 5000, 2147483647, 2147483647, true},
         }) {
        SCOPED_TRACE(fmt::format("ping {}, {}", row.ping, row.goal));
        const auto plan = generate_dynamic_profile(GUID, row.ping, row.jitter, row.loss, goal_from_text(row.goal));

        ASSERT_EQ(plan.size(), 33U);
        EXPECT_EQ(plan[2].description, fmt::format("Initial Retransmission Timeout (RTO): {}ms", row.rto));
        EXPECT_EQ(plan[3].description, fmt::format("TCP Retransmissions: Data={}, Connection={}", row.data, row.conn));
        EXPECT_THAT(_apply_settings(plan), IsEmpty());
        EXPECT_EQ(tcpip_value("InitialRto"), row.rto);
        EXPECT_EQ(tcpip_value("TcpMaxConnectRetransmissions"), std::min(row.conn, 10));
        EXPECT_EQ(netsh_enables("timestamps"), row.timestamps);
    }
}

TEST_F(DynamicPlan, EachGoalLeavesItsOwnSettings) {
    struct Case {
        Goal goal;
        int no_delay, ack_frequency, ticks, ttl, window, first_port;
        const char *offload, *buffers;
        bool flush, rsc, idle;
    };
    for (const auto& row : std::vector<Case>{
             {Goal::low_latency, 1, 1, 0, 64, 10, 49152, "0", "1024", true, false, false},
             {Goal::hitreg_priority, 1, 1, 0, 64, 10, 49152, "1", "2048", true, false, false},
             {Goal::stability, 1, 1, 0, 128, 2, 1024, "1", "4096", false, true, false},
             {Goal::kb_delay, 0, 5, 16, 128, 2, 49152, "1", "2048", false, false, true},
             {Goal::balanced, 1, 2, 6, 128, 10, 49152, "1", "2048", false, true, false},
         }) {
        SCOPED_TRACE(static_cast<int>(row.goal));
        EXPECT_THAT(_apply_settings(generate_dynamic_profile(GUID, 80, 5, 0, row.goal)), IsEmpty());

        EXPECT_EQ(interface_value("TcpNoDelay"), row.no_delay);
        EXPECT_EQ(interface_value("TcpAckFrequency"), row.ack_frequency);
        EXPECT_EQ(tcpip_value("TcpDelAckTicks"), row.ticks);
        EXPECT_EQ(tcpip_value("DefaultTTL"), row.ttl);
        EXPECT_EQ(tcpip_value("InitialCongestionWindow"), row.window);
        EXPECT_EQ(machine.tools.dynamic_ports.at("tcp").start, row.first_port);
        EXPECT_EQ(driver_value("*LsoV2IPv4"), row.offload);
        EXPECT_EQ(driver_value("*TransmitBuffers"), row.buffers);
        EXPECT_EQ(sockets_flush(), row.flush);
        EXPECT_EQ(netsh_enables("rsc"), row.rsc);
        EXPECT_EQ(games_task_idles(), row.idle);
    }
}

TEST_F(DynamicPlan, BuildingOnlyLabelsTheStepsInTheCurrentLanguage) {
    machine.registry_calls.take();
    std::vector<std::string> labels;
    for (const auto& entry : generate_dynamic_profile(GUID, 80, 5, 0, Goal::stability)) {
        labels.push_back(entry.description);
    }

    EXPECT_THAT(labels, testing::IsSupersetOf({"初始擁塞視窗(IW): 預設", "TCP協定行為: TTL=128, 全域緩衝=已啟用",
                                               "動態埠範圍: 已優化", "網卡屬性: 卸載=NIC, 緩衝區=4096",
                                               "時間戳: 已禁用", "確保遊戲排程器為預設高效能模式"}));
    EXPECT_THAT(labels, testing::Each(testing::Not(testing::StartsWith("plan."))));
    EXPECT_THAT(machine.registry_calls.all(), IsEmpty());
    EXPECT_THAT(machine.commands.all(), IsEmpty());
}

TEST_F(DynamicPlan, AMeasurementThatIsNotFiniteIsRefused) {
    for (const double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        EXPECT_THROW(generate_dynamic_profile(GUID, bad, 5, 0, Goal::balanced), std::invalid_argument);
        EXPECT_THROW(generate_dynamic_profile(GUID, 80, bad, 0, Goal::balanced), std::invalid_argument);
        EXPECT_THROW(generate_dynamic_profile(GUID, 80, 5, bad, Goal::balanced), std::invalid_argument);
    }
}

}  // namespace
}  // namespace core
