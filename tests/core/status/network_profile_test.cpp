#include "core/status/network_profile.h"

#include <stdexcept>

#include "core/status/download_speed.h"
#include "tests/core/status/scripted_game_server.h"
#include "tests/simulated/machine_test.h"

namespace core {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::FieldsAre;

class NetworkProfile : public simulated::MachineTest {
protected:
    // However many downloads there are, they take that long together.
    void serve(std::uint64_t bytes, int milliseconds) {
        machine.serve_download = [this, bytes, milliseconds](const std::string&) {
            machine.elapsed_ms += downloads++ == 0 ? milliseconds : 0;
            return bytes;
        };
    }

    std::atomic_int downloads = 0;
};

TEST_F(NetworkProfile, OneDownloadGivesARateOrItsError) {
    const std::string url = "http://127.0.0.1/file";
    EXPECT_THAT(_measure_download_speed(url), FieldsAre(std::nullopt, 0, 0, testing::Ne(std::nullopt), url));

    serve(10'000'000, 3001);
    EXPECT_THAT(_measure_download_speed(url), FieldsAre(26.66, 10'000'000, 3.001, std::nullopt, url));

    serve(1, 0);
    EXPECT_EQ(_measure_download_speed(url).down_mbps, 8);
}

TEST_F(NetworkProfile, TheSpeedTestsHostCanBePinged) {
    serve(1, 1);
    const std::pair<const char*, const char*> cases[] = {
        {"https://speed.example/__down?from=a:b@c", "speed.example"},
        {"http://me:secret@speed.example:8080?x", "speed.example"},
        {"http://[::1]:8080/", "::1"},
    };
    for (const auto& [url, host] : cases) {
        machine.environment["ZO_DOWNLOAD_URL"] = url;
        EXPECT_EQ(run_speed_test(1).host, host);
    }
}

TEST_F(NetworkProfile, BufferbloatIsTheRiseOfTheDelay) {
    const auto server = loopback::game_server({20, 22, 24, loopback::HANGS_UP});
    serve(11'814'043, 4000);
    machine.environment["ZO_DOWNLOAD_URL"] = "https://speed.example:8443/__down";
    machine.answer("ping -4 speed.example -n 4 -w 5000", {0, "time=30ms\ntime=33ms\ntime=37ms\ntime=41ms\n"});

    EXPECT_THAT(measure_network_profile(server.authority(), 4),
                FieldsAre(22, 2, 25, 35.25, 4, 13.25, 94.51, "Minecraft Ping"));
}

TEST_F(NetworkProfile, WhatIsNotMeasuredKeepsItsDefault) {
    machine.has_tcp = false;
    EXPECT_THAT(measure_network_profile("play.example"), FieldsAre(100, 20, 1, 200, 50, 60, 10, "ICMP Ping"));
    EXPECT_THAT(machine.printed.take(),
                ElementsAre("正在測量下載速度與 Bufferbloat...", testing::HasSubstr(" 測量失敗: ")));

    machine.has_tcp = true;
    serve(1'000'000, 1000);
    machine.answer("ping", {1, "Request timed out."});
    EXPECT_THAT(measure_network_profile("nowhere.example"),
                FieldsAre(100, 20, 1, std::nullopt, 0, 60, 32, "ICMP Ping"));
    EXPECT_THAT(machine.printed.take().back(), EndsWith("answered no ping"));
    EXPECT_THAT(machine.commands.take(), ElementsAre("ping -4 127.0.0.1 -n 10 -w 5000"));

    machine.answer("ping", {0, "time=9ms"});
    EXPECT_EQ(measure_network_profile("nowhere.example").bufferbloat_ms, 0);
}

TEST_F(NetworkProfile, AFallbackPingWithoutReplyLeavesTheIdleDefaults) {
    // The first look decides on the status query, which fails at the second.
    machine.before_tcp_check = [looks = 0]() mutable {
        if (++looks == 2) {
            throw std::runtime_error("no buffer space");
        }
    };
    serve(1'000'000, 1000);
    machine.answer("ping -4 play.example", {1, "Request timed out."});
    machine.answer("ping -4 127.0.0.1", {0, "time=9ms"});

    EXPECT_THAT(measure_network_profile("play.example"), FieldsAre(100, 20, 1, 200, 50, 0, 32, "ICMP Ping"));
    EXPECT_THAT(machine.printed.take(),
                ElementsAre("Server List Ping 測量失敗，退回 ICMP: no buffer space",
                            "正在測量下載速度與 Bufferbloat...", "Speed test 測量失敗: the idle delay is not known"));
}

}  // namespace
}  // namespace core
