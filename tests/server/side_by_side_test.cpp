// The real routes behind the real server, asked by several clients at once. These tests are at their strictest under
// ThreadSanitizer.

#include <barrier>
#include <functional>
#include <thread>
#include <tuple>
#include <vector>

#include "server/http_server.h"
#include "tests/server/api_calls.h"
#include "tests/server/raw_client.h"

namespace server {
namespace {

constexpr std::size_t CLIENTS = 4;

struct Call {
    std::string start;
    Json body = Json::object();
};

class SideBySide : public simulated::MachineTest {
protected:
    ~SideBySide() override { server_.stop(); }

    // The data of the answer, which must be a success.
    [[nodiscard]] Json call(const Call& what) const {
        const auto body = what.body.dump();
        const Client client(server_.port());
        client.send(request(what.start,
                            fmt::format("Host: localhost\r\nConnection: close\r\nContent-Length: {}\r\n", body.size()),
                            body));
        const auto answer = client.read();
        if (!answer.starts_with("HTTP/1.1 200 ")) {
            ADD_FAILURE() << what.start << ": " << answer;
            return Json::object();
        }
        return core::parse_json(answer.substr(answer.find("\r\n\r\n"))).at("data");
    }

    // Each round begins for all clients at the same moment.
    static void in_rounds(std::size_t rounds, const std::function<void(std::size_t client, std::size_t round)>& turn) {
        std::barrier start(CLIENTS);
        std::vector<std::jthread> clients;
        for (std::size_t client = 0; client < CLIENTS; ++client) {
            clients.emplace_back([&, client] {
                for (std::size_t round = 0; round < rounds; ++round) {
                    start.arrive_and_wait();
                    turn(client, round);
                }
            });
        }
    }

private:
    HttpServer server_{0, app, {.patience = PATIENCE}};
    std::jthread thread_{[this] { server_.run(); }};
};

TEST_F(SideBySide, EveryRouteAnswersBesideItselfAndBesideTheOthers) {
    machine.tools.start_process("javaw");
    const Json wired{{"guid", ADAPTER}, {"profile", "low_latency"}, {"auto_kick", true}};
    const std::vector<Call> calls{
        {"POST /api/profiles/apply", wired},
        {"POST /api/settings/reset", wired},
        {"POST /api/settings/apply-sliders", {{"guid", simulated::WIRELESS.guid}}},
        {"POST /api/lang", {{"lang", "en-US"}}},
        {"POST /api/customize", wired},
        {"GET /api/i18n"},
        {"POST /api/lang", {{"lang", "zh-TW"}}},
        {"GET /api/status"},
        {"POST /api/check-status", wired},
        {"POST /api/settings/user", {{"theme", "dark"}}},
        {"GET /api/settings/user"},
        {"GET /api/interfaces"},
        {"POST /api/use-settings", wired},
        {"POST /api/mtu/detect", wired},
    };

    // Two clients make one call while the other two make the next.
    in_rounds(calls.size(), [&](std::size_t client, std::size_t round) {
        std::ignore = call(calls[(round + client % 2) % calls.size()]);
    });

    std::ignore = call({"POST /api/settings/reset", wired});
    EXPECT_THAT(machine.tools_now().firewall_rules, testing::IsEmpty());
    EXPECT_TRUE(machine.tools_now().adapter(simulated::ETHERNET).enabled);
    EXPECT_EQ(machine.scheduler.timer_periods, 0);
}

// Called directly: within whole requests the simulated machine's own locks order the threads, which hides a race here.
TEST_F(SideBySide, RequestsShareOneTimerPeriod) {
    in_rounds(50, [&](std::size_t client, std::size_t round) {
        EXPECT_TRUE(core::set_timer_resolution((client + round) % 2 == 0).success);
        EXPECT_THAT(machine.scheduler.timer_periods.load(), testing::AnyOf(0, 1));
    });
}

TEST_F(SideBySide, NoReaderMeetsAHalfWrittenSettingsFile) {
    std::ignore = call({"POST /api/settings/user", {{"theme", "dark"}}});

    in_rounds(50, [&](std::size_t client, std::size_t round) {
        if (client % 2 == 0) {
            std::ignore = call({"POST /api/lang", {{"lang", round % 2 == 0 ? "en-US" : "zh-TW"}}});
        }
        EXPECT_EQ(call({"GET /api/settings/user"}).value("theme", ""), "dark");
    });
}

}  // namespace
}  // namespace server
