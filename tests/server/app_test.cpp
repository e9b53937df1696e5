#include "server/port.h"
#include "tests/server/api_calls.h"

namespace server {
namespace {

using testing::Contains;
using testing::Key;
using testing::Not;
using testing::Pair;
using App = ApiTest;

const std::string RESET = "/api/settings/reset";
const std::string RESET_BODY = Json{{"guid", ADAPTER}}.dump();

const std::vector<std::string> ADAPTER_ROUTES{
    "/api/check-status", "/api/profiles/apply", "/api/settings/apply-sliders", RESET,
    "/api/customize",    "/api/use-settings",
};

TEST_F(App, LocalPagesMayReadEveryAnswer) {
    for (const auto* origin : {"null", "http://127.0.0.1", "http://127.0.0.1:8080", "http://localhost:3000"}) {
        for (const auto* path : {"/api/status", "/nowhere"}) {
            EXPECT_THAT(ask("GET", path, "", {{"origin", origin}}).headers,
                        Contains(Pair("Access-Control-Allow-Origin", origin)));
        }
    }
    EXPECT_EQ(ask("GET", "/api/status?t=1", "", {{"host", "LocalHost"}}).status, Status::ok);
    EXPECT_THAT(get("/api/status").headers, Not(Contains(Key("Access-Control-Allow-Origin"))));
}

TEST_F(App, OtherPagesAndOtherHostNamesAreRefusedBeforeAnythingIsDone) {
    for (const auto* origin : {"", "http://example.test", "https://localhost", "http://localhost.example.test",
                               "http://127.0.0.10", "http://localhost:80@example.test", "null, http://example.test"}) {
        for (const auto* method : {"POST", "OPTIONS"}) {
            const auto response = ask(method, RESET, RESET_BODY, {{"origin", origin}});
            EXPECT_EQ(response.status, Status::forbidden) << origin;
            EXPECT_THAT(response.headers, Not(Contains(Key("Access-Control-Allow-Origin"))));
        }
    }
    for (const auto* host : {"", "example.test:5199", "127.0.0.1.example.test", "localhost:", "localhost:1, x"}) {
        EXPECT_EQ(ask("POST", RESET, RESET_BODY, {{"host", host}}).status, Status::forbidden) << host;
    }
    EXPECT_EQ(app({"POST", RESET, {}, RESET_BODY}).status, Status::forbidden);
    expect_nothing_done();
}

TEST_F(App, OnlyARoutesOwnMethodReachesIt) {
    const auto preflight = ask("OPTIONS", "/api/settings/user", "{}",
                               {{"origin", "null"}, {"access-control-request-headers", "content-type"}});
    EXPECT_EQ(preflight.status, Status::no_content);
    EXPECT_THAT(preflight.headers, testing::IsSupersetOf({Pair("Access-Control-Allow-Origin", "null"),
                                                          Pair("Access-Control-Allow-Methods", "GET, POST, OPTIONS"),
                                                          Pair("Access-Control-Allow-Headers", "content-type")}));
    EXPECT_THAT(ask("GET", RESET, RESET_BODY), IsPlain(Status::method_not_allowed));
    EXPECT_THAT(ask("POST", RESET + "/", RESET_BODY), IsPlain(Status::not_found));
    expect_nothing_done();
}

TEST_F(App, ABodyOutsideTheConventionChangesNothing) {
    auto paths = ADAPTER_ROUTES;
    paths.insert(paths.end(), {"/api/lang", "/api/settings/user", "/api/mtu/detect"});
    const auto deep = std::string(5000, '[') + std::string(5000, ']');
    for (const auto& path : paths) {
        SCOPED_TRACE(path);
        for (const auto& body :
             std::vector<std::string>{"", "{", "{} x", "\"\xFF\"", R"({"delay":NaN})", R"({"delay":1e999})", deep}) {
            EXPECT_THAT(ask("POST", path, body), IsPlain(Status::bad_request)) << body.substr(0, 20);
        }
        for (const auto* body : {"[1]", "\"text\"", "7", "true"}) {
            EXPECT_THAT(ask("POST", path, body), IsPlain(Status::internal_error)) << body;
        }
    }
    expect_nothing_done();
}

TEST_F(App, ARouteThatActsOnAnAdapterNeedsOne) {
    for (const auto& path : ADAPTER_ROUTES) {
        for (const std::string nothing : {"null", "false", "0", "-0.0", "\"\"", "[]", "{}"}) {
            for (const auto& body : {nothing, R"({"profile":"stability","guid":)" + nothing + "}"}) {
                EXPECT_THAT(ask("POST", path, body), IsFailure(Status::bad_request, "Missing guid")) << path << body;
            }
        }
    }
    expect_nothing_done();
}

TEST_F(App, ThePortComesFromTheEnvironment) {
    EXPECT_EQ(configured_port(), 5199);
    machine.environment["ZO_PORT"] = " 8080 ";
    EXPECT_EQ(configured_port(), 8080);
    for (const auto* text : {"", "80a", "80.5"}) {
        machine.environment["ZO_PORT"] = text;
        EXPECT_THROW(configured_port(), std::invalid_argument) << text;
    }
}

}  // namespace
}  // namespace server
