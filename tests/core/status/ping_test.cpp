#include "core/status/ping.h"

#include "tests/simulated/machine_test.h"

namespace core {
namespace {

using testing::ElementsAre;
using Ping = simulated::MachineTest;

TEST_F(Ping, OnlyRepliesGiveSamplesWhateverTheExitStatus) {
    const std::string output = R"(
Pinging time.example [127.0.0.1] with 32 bytes of data:
Reply from 127.0.0.1: bytes=32 time=15ms TTL=128
Request timed out.
Reply from 127.0.0.1: bytes=32 TIME<1MS TTL=128
Reply from 127.0.0.1: Destination host unreachable.
回覆自 127.0.0.1: 位元組=32 時間=27ms TTL=63
回覆自 127.0.0.1: 位元組=32 時間<1ms TTL=63
Approximate round trip times in milli-seconds:
    Minimum = 0ms, Maximum = 27ms, Average = 11ms
大約的來回時間 (毫秒):
    最小值 = 0ms，最大值 = 27ms，平均 = 11ms
)";
    machine.answer("ping -4 time.example -n 6 -w 1000", {1, output});

    const auto result = _measure_ping("time.example", 6, 1000);

    EXPECT_THAT(result.samples, ElementsAre(15, 1, 27, 1));
    EXPECT_EQ(result.raw, output);
    EXPECT_EQ(result.error, std::nullopt);
}

TEST_F(Ping, JitterIsTheSpreadFromTheMedianToThe95thPercentile) {
    const std::tuple<std::vector<int>, std::optional<double>, int> cases[] = {
        {{}, std::nullopt, 0},
        {{42}, 42, 0},
        {{10, 40}, 25, 0},
        {{10, 12, 11, 30, 13}, 15.2, 1},
        {{512, 1, 2, 4, 8, 16, 32, 64, 128, 256}, 102.3, 240},
    };
    for (const auto& [times, average, jitter] : cases) {
        std::string output;
        for (const int time : times) {
            output += fmt::format("time={}ms\n", time);
        }
        const auto result = parse_ping_output(output);
        EXPECT_EQ(result.avg_ms, average) << output;
        EXPECT_EQ(result.jitter_ms, jitter) << output;
    }
}

TEST_F(Ping, AHostThatLooksLikeAnOptionOrAMissingToolIsAFailure) {
    EXPECT_TRUE(_measure_ping("-t").error);
    EXPECT_TRUE(_measure_ping("/t").error);
    EXPECT_THAT(machine.commands.all(), testing::IsEmpty());

    machine.fail_to_start("ping");
    EXPECT_EQ(_measure_ping().error, simulated::NOT_FOUND);
}

}  // namespace
}  // namespace core
