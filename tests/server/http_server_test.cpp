#include "server/http_server.h"

#include <atomic>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

#include <fmt/format.h>

#include "tests/server/raw_client.h"
#include "tests/simulated/machine_test.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

constexpr std::size_t MEBIBYTE = std::size_t{1024} * 1024;

std::string last_request(std::string_view start) {
    return request(start, "Connection: close\r\n");
}

std::string repeated(std::string_view text, std::size_t times) {
    std::string result;
    for (std::size_t i = 0; i < times; ++i) {
        result += text;
    }
    return result;
}

class Http : public simulated::MachineTest {
protected:
    ~Http() override {
        end_slow_requests();
        server_->stop();
    }

    void start(const Limits& limits = {.patience = 2 * PATIENCE}) {
        server_.emplace(
            0, [this](const Request& asked) { return echo(asked); }, limits);
        port = server_->port();
        thread_ = std::jthread([this] { server_->run(); });
    }

    [[nodiscard]] std::string exchange(std::string_view bytes) const {
        const Client client(port);
        client.send(bytes);
        return client.read();
    }

    void expect_serving() const { EXPECT_THAT(exchange(last_request("GET /quick")), EndsWith("<GET /quick  0>")); }

    const Client& start_slow_request() {
        std::unique_lock lock(mutex_);
        const int before = slow_requests_;
        const auto& client = clients.emplace_back(port);
        client.send(last_request("GET /slow"));
        EXPECT_TRUE(changed_.wait_for(lock, PATIENCE, [&] { return slow_requests_ > before; }));
        return client;
    }

    void end_slow_requests() {
        const std::scoped_lock lock(mutex_);
        slow_may_end_ = true;
        changed_.notify_all();
    }

    std::uint16_t port = 0;
    std::atomic<int> handled = 0;
    std::list<Client> clients;

private:
    Response echo(const Request& asked) {
        ++handled;
        if (asked.target == "/slow") {
            std::unique_lock lock(mutex_);
            ++slow_requests_;
            changed_.notify_all();
            changed_.wait(lock, [&] { return slow_may_end_; });
        } else if (asked.target == "/throw") {
            throw std::runtime_error("thrown");
        }
        return {.body = fmt::format("<{} {} {} {}>", asked.method, asked.target, asked.header("origin").value_or(""),
                                    asked.body.size())};
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    int slow_requests_ = 0;
    bool slow_may_end_ = false;
    std::optional<HttpServer> server_;
    std::jthread thread_;
};

TEST_F(Http, OneConnectionCarriesRequestsOfEveryForm) {
    start();

    EXPECT_EQ(exchange(request("POST /a", "ORIGIN: x\r\nOrigin: y\r\nContent-Length: 1048576\r\n",
                               std::string(MEBIBYTE, 'x')) +
                       request("POST /b", "Transfer-Encoding: chunked\r\n", "2\r\nab\r\n1\r\nc\r\n0\r\n\r\n") +
                       request("HEAD /c") + "GET /d HTTP/1.0\r\n\r\n"),
              "HTTP/1.1 200 OK\r\nContent-Length: 22\r\n\r\n<POST /a x, y 1048576>"
              "HTTP/1.1 200 OK\r\nContent-Length: 12\r\n\r\n<POST /b  3>"
              "HTTP/1.1 200 OK\r\nContent-Length: 12\r\n\r\n"
              "HTTP/1.1 200 OK\r\nContent-Length: 11\r\nConnection: close\r\n\r\n<GET /d  0>");

    const Client polite(port);
    polite.send(request("POST /e", "Expect: 100-continue\r\nContent-Length: 2\r\n"));
    EXPECT_EQ(polite.read("\r\n\r\n"), "HTTP/1.1 100 Continue\r\n\r\n");
    polite.send("{}");
    EXPECT_THAT(polite.read("<POST /e  2>"), StartsWith("HTTP/1.1 200 "));
}

TEST_F(Http, ARefusalReachesAClientThatSendsOnAndNothingOfItsRequestRuns) {
    start();
    const std::string chunked = "Transfer-Encoding: chunked\r\n";
    // More than the system buffers, so that the client is still sending when it is refused.
    const auto smuggled = repeated(request("GET /smuggled"), 400'000);

    for (const auto& [status, bytes] : std::vector<std::pair<int, std::string>>{
             {413, request("POST /", "Content-Length: 1048577\r\nExpect: 100-continue\r\n")},
             {413, request("POST /", chunked, repeated("1000\r\n" + std::string(0x1000, 'x') + "\r\n", 257))},
             {431, request("GET /", "Cookie: " + std::string(100'000, 'x') + "\r\n")},
             {431, request("GET /", repeated("A: b\r\n", 6000))},
             {431, request("POST /", chunked, "1;" + std::string(100'000, 'x'))},
             {400, request("POST /", "Transfer-Encoding: gzip\r\n")},
             {400, request("POST /", "Content-Length: 0\r\n" + chunked)},
             {400, request("POST /", "Content-Length: -1\r\n")},
             {400, "\x16\x03\x01 no HTTP"},
         }) {
        const auto answer = exchange(bytes + smuggled);
        EXPECT_THAT(answer, StartsWith(fmt::format("HTTP/1.1 {} ", status))) << bytes.substr(0, 60);
        EXPECT_THAT(answer, HasSubstr("Connection: close\r\n"));
    }
    EXPECT_EQ(handled, 0);
    expect_serving();
}

TEST_F(Http, SlowRequestsHoldUpNobodyUntilThereAreTooMany) {
    start({.patience = 2 * PATIENCE, .running_requests = 12});
    for (int i = 0; i < 11; ++i) {
        start_slow_request();
    }
    expect_serving();

    start_slow_request();
    EXPECT_THAT(exchange(last_request("GET /quick")), StartsWith("HTTP/1.1 503 "));

    end_slow_requests();
    for (const auto& client : clients) {
        EXPECT_THAT(client.read(), EndsWith("<GET /slow  0>"));
    }
    expect_serving();
}

TEST_F(Http, StalledClientsMakeRoomForOthersButARunningRequestStays) {
    start({.patience = 2 * PATIENCE, .waiting_connections = 4});
    const auto& slow = start_slow_request();
    for (int i = 0; i < 20; ++i) {
        // The interim answer shows that the server has taken up this connection before the next one comes.
        const auto& stalled = clients.emplace_back(port);
        stalled.send(request("POST /", "Expect: 100-continue\r\nContent-Length: 9\r\n"));
        EXPECT_THAT(stalled.read("\r\n\r\n"), StartsWith("HTTP/1.1 100 "));
    }

    expect_serving();
    EXPECT_EQ(std::next(clients.begin())->read(), "");
    end_slow_requests();
    EXPECT_THAT(slow.read(), EndsWith("<GET /slow  0>"));
}

TEST_F(Http, ATrickleOfBytesGainsAClientNoTime) {
    start({.header_bytes = MEBIBYTE, .patience = 100ms});
    const Client silent(port);
    const Client trickling(port);

    const auto give_up = std::chrono::steady_clock::now() + PATIENCE;
    while (trickling.try_send("G")) {
        ASSERT_LT(std::chrono::steady_clock::now(), give_up);
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(silent.read(), "");
}

TEST_F(Http, AHandlerThatThrowsCostsOnlyItsOwnConnection) {
    start({.patience = 2 * PATIENCE, .running_requests = 1});

    EXPECT_EQ(exchange(request("GET /throw")), "");
    expect_serving();
}

TEST_F(Http, ThePortIsHeldAloneAndOnOneAddress) {
    start();

    EXPECT_FALSE(Client(port, "127.0.0.2").connected);
    for (const std::int64_t unavailable : {int{port}, -1, 65536}) {
        EXPECT_THROW(HttpServer(unavailable, nullptr), std::runtime_error) << unavailable;
    }
}

}  // namespace
}  // namespace server
