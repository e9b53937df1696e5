#include "platform/network.h"

#include <atomic>
#include <cstdlib>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/status/download_speed.h"
#include "core/status/game_latency.h"
#include "tests/loopback/server.h"
#include "tests/simulated/journal.h"
#include "tests/wine/expectations.h"

namespace core {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using loopback::Peer;
using platform::Error;
using testing::HasSubstr;

constexpr int PATIENT = 120;

std::string read_request(Peer& peer) {
    std::string request;
    while (!request.ends_with("\r\n\r\n")) {
        request += peer.read(1);
    }
    return request;
}

std::string head(const std::string& status, const std::string& header) {
    return "HTTP/1.1 " + status + "\r\nConnection: close\r\n" + header + "\r\n\r\n";
}

std::string url_of(const loopback::Server& server) {
    return "http://" + server.authority() + "/__down?bytes=300000";
}

download_result download_answer(const std::string& answer) {
    const loopback::Server server([&](Peer& peer) {
        read_request(peer);
        peer.write(answer);
    });
    return _measure_download_speed(url_of(server), PATIENT);
}

TEST(Download, CountsTheWholeBodyOfTheUrlAskedFor) {
    simulated::Journal<std::string> requests;
    const loopback::Server server([&](Peer& peer) {
        requests.add(read_request(peer));
        peer.write(head("200 OK", "Content-Length: 300000") + std::string(300'000, 'x'));
    });

    const auto result = _measure_download_speed(url_of(server), PATIENT);

    EXPECT_EQ(result.bytes, 300'000U) << result.error.value_or("");
    EXPECT_THAT(requests.all(),
                testing::ElementsAre(testing::AllOf(
                    testing::StartsWith("GET /__down?bytes=300000 HTTP/1.1\r\n"),
                    HasSubstr("User-Agent: Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36\r\n"))));
    EXPECT_EQ(download_answer(head("200 OK", "Transfer-Encoding: chunked") + "3\r\nabc\r\n0\r\n\r\n").bytes, 3U);
    EXPECT_EQ(download_answer(head("200 OK", "Content-Length: 0")).down_mbps, 0);
}

TEST(Download, AnythingButAWholeSuccessfulAnswerGivesNoRate) {
    for (const auto& answer : {
             head("404 Not Found", "Content-Length: 4") + "gone",
             head("503 Service Unavailable", "Content-Length: 0"),
             head("200 OK", "Content-Length: 100") + "short",
             "no HTTP\r\n\r\n"s,
         }) {
        const auto result = download_answer(answer);
        EXPECT_EQ(result.down_mbps, std::nullopt) << answer;
        EXPECT_TRUE(result.error);
    }
    EXPECT_TRUE(_measure_download_speed("ftp://127.0.0.1/").error);
}

TEST(Download, AServerThatFallsSilentTimesOut) {
    for (const auto& start : {""s, head("200 OK", "Content-Length: 100") + "short"}) {
        const loopback::Server server([&](Peer& peer) {
            read_request(peer);
            peer.write(start);
            peer.stall();
        });
        EXPECT_EQ(wine::failure_of([&] { platform::download(url_of(server), "test", 300ms); }), Error::Kind::timed_out)
            << start;
    }
}

TEST(SpeedTest, ItsDownloadsRunAtOnceAndOneFailureFailsIt) {
    std::atomic_int requests = 0;
    const loopback::Server server([&](Peer& peer) {
        read_request(peer);
        const int number = ++requests;
        // Downloads made one after another would never get an answer.
        if (wine::eventually([&] { return requests >= 4; })) {
            peer.write(head(number == 7 ? "429 Too Many Requests" : "200 OK", "Content-Length: 4") + "data");
        }
    });
    _putenv_s("ZO_DOWNLOAD_URL", url_of(server).c_str());

    EXPECT_THAT(run_speed_test(4), testing::FieldsAre("127.0.0.1", testing::Gt(0)));
    EXPECT_EQ(requests, 4);
    EXPECT_THROW(run_speed_test(4), Error);
}

TEST(GameLatency, IsMeasuredAndTimesOutOnWindowsSockets) {
    const loopback::Server answering([](Peer& peer) {
        peer.read(18);  // the handshake for "127.0.0.1", and the status request
        peer.write("\x04\x00\x02{}"s);
        peer.write(peer.read(10));
    });
    const loopback::Server silent([](Peer& peer) { peer.stall(); });

    EXPECT_EQ(measure_game_latency(answering.authority(), 2, PATIENT).loss_pct, 0);
    EXPECT_EQ(measure_game_latency(silent.authority(), 1, 0.1).loss_pct, 100);
}

}  // namespace
}  // namespace core
