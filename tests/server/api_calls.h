#pragma once

#include <ostream>
#include <string>
#include <utility>

#include "core/startup/user_settings.h"
#include "server/app.h"
#include "tests/simulated/machine_test.h"

// Asks the API as a local program would, without a socket.
namespace server {

using core::Json;

inline const std::string ADAPTER = simulated::ETHERNET.guid;

inline void PrintTo(const Response& response, std::ostream* out) {
    *out << static_cast<int>(response.status) << " " << response.body;
}

inline Response ask(std::string method, std::string path, std::string body = "", Headers headers = {}) {
    headers.emplace("host", "127.0.0.1:5199");
    return app({std::move(method), std::move(path), std::move(headers), std::move(body)});
}

inline Response get(std::string path) {
    return ask("GET", std::move(path));
}

inline Response post(std::string path, const Json& body) {
    return ask("POST", std::move(path), body.dump());
}

// With the wired adapter's GUID, unless `fields` has another.
inline Response post_for_adapter(std::string path, Json fields = Json::object()) {
    fields.emplace("guid", ADAPTER);
    return post(std::move(path), fields);
}

// The data of an answer that must be a success.
inline Json data_of(const Response& response) {
    EXPECT_EQ(response.status, Status::ok) << response.body;
    EXPECT_EQ(response.headers.at("Content-Type"), "application/json");
    const auto envelope = core::parse_json(response.body);
    EXPECT_EQ(envelope.at("success"), true);
    EXPECT_EQ(envelope.at("message"), "OK");
    return envelope.at("data");
}

MATCHER_P2(IsFailure, status, message, "") {
    return arg.status == status && arg.body == Json{{"success", false}, {"message", message}}.dump();
}

// The server's own answer, which is no envelope.
MATCHER_P(IsPlain, status, "") {
    return arg.status == status && !Json::accept(arg.body);
}

class ApiTest : public simulated::MachineTest {
protected:
    void expect_nothing_done() {
        EXPECT_THAT(machine.commands.all(), testing::IsEmpty());
        EXPECT_EQ(machine.registry_calls.all().size(), 0);
        EXPECT_FALSE(std::filesystem::exists(core::SETTINGS_FILE));
    }
};

}  // namespace server
