#include "core/status/game_latency.h"

#include <thread>

#include "core/status/game_server.h"
#include "core/status/server_list_ping.h"
#include "tests/core/status/scripted_game_server.h"
#include "tests/simulated/machine_test.h"

namespace core {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using loopback::HANGS_UP;
using loopback::Peer;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using GameLatency = simulated::MachineTest;

constexpr double PATIENT = 120;

TEST_F(GameLatency, AnSrvRecordRedirectsOnlyANameWithoutAPort) {
    machine.hosts = {{"play.example", {"127.0.0.2"}}, {"near.example", {"127.0.0.3"}}, {"off.example", {"127.0.0.4"}}};
    machine.srv_records = {
        {"_minecraft._tcp.play.example",
         {{"spare.example", 1, 20, 99}, {"weak.example", 2, 10, 1}, {"near.example", 3, 10, 5}}},
        {"_minecraft._tcp.off.example", {{".", 0}}},
        {"_minecraft._tcp.127.0.0.1", {{"near.example", 3}}},
    };

    EXPECT_THAT(look_up_game_server("play.example"), FieldsAre("near.example", "127.0.0.3", 3));
    EXPECT_THAT(look_up_game_server("play.example:65535"), FieldsAre("play.example", "127.0.0.2", 65535));
    EXPECT_THAT(look_up_game_server("near.example"), FieldsAre("near.example", "127.0.0.3", 25565));
    EXPECT_THAT(look_up_game_server("off.example"), FieldsAre("off.example", "127.0.0.4", 25565));
    EXPECT_THAT(look_up_game_server("127.0.0.1"), FieldsAre("127.0.0.1", "127.0.0.1", 25565));
}

TEST_F(GameLatency, AHostThatCannotBeLookedUpFailsBeforeAnyQuery) {
    for (const auto* host :
         {"nowhere.example", "", ":1", "127.0.0.1:", "127.0.0.1:0", "127.0.0.1:65536", "127.0.0.1:x"}) {
        const auto result = measure_game_latency(host, 3);
        EXPECT_TRUE(result.error) << host;
        EXPECT_EQ(result.loss_pct, std::nullopt);
        EXPECT_EQ(result.total, 3);
    }
    EXPECT_EQ(machine.elapsed_ms, 0);
}

TEST_F(GameLatency, TheClientSpeaksTheStatusProtocol) {
    simulated::Journal<std::string> heard;
    const loopback::Server server([&](Peer& peer) {
        heard.add(loopback::read_greeting(peer));
        peer.write(loopback::status_packet());
        const auto ping = peer.read(10);
        heard.add(ping.substr(0, 2));
        peer.write(ping);
    });

    query_latency({"play.example", "127.0.0.1", server.port()}, 2min);

    const std::string port{static_cast<char>(server.port() / 256), static_cast<char>(server.port() % 256)};
    EXPECT_THAT(heard.all(), ElementsAre("\x12\x00\x2F\x0Cplay.example"s + port + "\x01\x01\x00"s, "\x09\x01"));
}

TEST_F(GameLatency, PacketsAreFoundHoweverTheBytesArrive) {
    std::string received;
    std::vector<std::string> packets;
    for (const char byte : loopback::status_packet() + "\x01z") {
        received += byte;
        if (const auto packet = server_list_ping::take_packet(received)) {
            packets.push_back(*packet);
        }
    }
    EXPECT_THAT(packets, ElementsAre(loopback::status_packet().substr(2), "z"));

    received = "\x01y\x02z";
    EXPECT_EQ(server_list_ping::take_packet(received), "y");
    EXPECT_EQ(received, "\x02z");
}

TEST_F(GameLatency, AnswersAreReducedToAverageJitterAndLoss) {
    const auto server = loopback::game_server({20, HANGS_UP, 25, 22, HANGS_UP, 22});

    const auto result = measure_game_latency(server.authority(), 6, PATIENT);

    EXPECT_THAT(result, FieldsAre(22.2, 2.1, 33.3, ElementsAre(20, 25, 22, 22), 4, 6, std::nullopt, "Minecraft Ping",
                                  "官方 Server List Ping，最接近遊戲實際延遲"));
    EXPECT_THAT(machine.printed.all(), testing::Contains(testing::StartsWith("[Ping Error] ")).Times(2));
    EXPECT_EQ(machine.elapsed_ms, 4 * 1000 + 89 + 6 * 200);
}

TEST_F(GameLatency, TooFewAnswersHaveNoJitter) {
    const auto server = loopback::game_server({7});

    EXPECT_THAT(measure_game_latency(server.authority(), 0),
                FieldsAre(std::nullopt, 0, 0, IsEmpty(), 0, 0, std::nullopt, testing::_, testing::_));
    EXPECT_EQ(measure_game_latency(server.authority(), 1, PATIENT).jitter_ms, 0);
}

TEST_F(GameLatency, AWrongAnswerIsALostQuery) {
    struct Case {
        std::string status;
        std::string pong;
        const char* reason;
    };
    const auto status = loopback::status_packet();
    const Case cases[] = {
        {status.substr(0, 100), "", "closed"},
        {"\x80\x80\x80\x01", "", "too large"},
        {"\xFF\xFF\xFF\xFF\xFF\xFF", "", "too long"},
        {"HTTP/1.1 400 Bad Request" + std::string(99, ' '), "", "not a status"},
        {"\x00"s, "", "not a status"},
        {"\x04\x01\x02{}", "", "not a status"},
        {"\x04\x00\x03{}"s, "", "not a status"},
        {"\x04\x00\x02{]"s, "", "not a status"},
        {status, "\x09\x01", "closed"},
        {status, "\x09\x01stranger", "did not echo"},
    };
    for (const auto& entry : cases) {
        const loopback::Server server([&](Peer& peer) {
            loopback::read_greeting(peer);
            peer.write(entry.status);
            if (!entry.pong.empty()) {
                peer.read(10);
                peer.write(entry.pong);
            }
        });

        const auto result = measure_game_latency(server.authority(), 1, PATIENT);

        EXPECT_EQ(result.loss_pct, 100);
        EXPECT_EQ(result.avg_ms, std::nullopt);
        EXPECT_THAT(machine.printed.take(), testing::Contains(HasSubstr(entry.reason)));
    }
}

TEST_F(GameLatency, NeitherSilenceNorATrickleOutlastsTheTimeOut) {
    const loopback::Server silent([](Peer& peer) { peer.stall(); });
    const loopback::Server trickling([](Peer& peer) {
        for (peer.write("\xFF\xFF\x7F");; peer.write(" ")) {
            std::this_thread::sleep_for(5ms);
        }
    });
    for (const auto* server : {&silent, &trickling}) {
        EXPECT_EQ(measure_game_latency(server->authority(), 1, 0.1).loss_pct, 100);
        EXPECT_THAT(machine.printed.take(), testing::Contains(HasSubstr("in time")));
    }
}

TEST_F(GameLatency, WithoutAStatusClientPingStandsIn) {
    machine.has_tcp = false;
    machine.answer("ping -4 play.example -n 5 -w 2500", {0, "time=10ms\ntime=31ms\ntime=14ms\ntime=20ms\n"});

    EXPECT_THAT(measure_game_latency("play.example", 5, 2.5),
                FieldsAre(18.8, 6, std::nullopt, ElementsAre(10, 31, 14, 20), 4, 5, std::nullopt, "ICMP Ping",
                          "系統 ICMP ping（Server List Ping 不可用時的退回）"));
}

}  // namespace
}  // namespace core
