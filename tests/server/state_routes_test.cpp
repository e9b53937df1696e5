/*
 * Checks the routes that report or change the program's state: rights, adapters, language and user
 * settings. Each test arranges the simulated machine or the stored settings, sends requests, and
 * then compares the answers with what the core functions hold. Changes are confirmed through a
 * second route or by loading the settings again, not just by the answer to the change.
 */
#include "core/startup/texts.h"
#include "platform/files.h"
#include "tests/server/api_calls.h"

namespace server {
namespace {

using simulated::ETHERNET;
using simulated::WIRELESS;
using StateRoutes = ApiTest;

TEST_F(StateRoutes, TellTheRightsAndTheAdapters) {
    // The whole body is compared as text, which also pins the order of the fields.
    EXPECT_EQ(get("/api/status").body, R"({"success":true,"message":"OK","data":{"is_admin":1,"lang":"zh-TW"}})");
    machine.admin = 0;
    EXPECT_EQ(data_of(get("/api/status"))["is_admin"], 0);

    EXPECT_EQ(data_of(get("/api/interfaces"))["interfaces"],
              (Json{{ETHERNET.description, ETHERNET.guid}, {WIRELESS.description, WIRELESS.guid}}));
    // With the class key unreadable, the list is an empty object and not null.
    machine.registry.deny(simulated::ADAPTER_CLASS, simulated::Deny::everything);
    EXPECT_EQ(data_of(get("/api/interfaces"))["interfaces"], Json::object());
}

TEST_F(StateRoutes, ANewLanguageIsStoredAndSpokenAtOnce) {
    core::_save_user_settings({{"kept", 1}});

    EXPECT_EQ(data_of(post("/api/lang", {{"lang", "en-US"}})), (Json{{"lang", "en-US"}}));
    // The match is exact: another case, a bare "en", null and a number are all refused.
    for (const auto& lang : Json{"EN-US", "en", nullptr, 1}) {
        EXPECT_THAT(post("/api/lang", {{"lang", lang}}), IsFailure(Status::bad_request, "Invalid language"));
    }

    // The older entry outlives the change of language, and the refused requests have left no
    // trace.
    EXPECT_EQ(core::_load_user_settings(), (Json{{"kept", 1}, {"APP_LANG", "en-US"}}));
    const auto texts = data_of(get("/api/i18n"));
    EXPECT_EQ(texts["lang"], "en-US");
    EXPECT_EQ(texts["strings"].size(), core::I18N.size());
    EXPECT_EQ(texts["strings"]["status.enabled"], "Enabled");
    EXPECT_THAT(data_of(post_for_adapter("/api/check-status"))["status"].get<std::string>(),
                testing::HasSubstr("RSS: Enabled"));

    // A body without any language selects zh-TW.
    EXPECT_EQ(data_of(post("/api/lang", nullptr))["lang"], "zh-TW");
    EXPECT_EQ(data_of(get("/api/status"))["lang"], "zh-TW");
}

TEST_F(StateRoutes, SettingsAreReplacedWholeAndReadOverTheDefaults) {
    core::_save_user_settings({{"old", 1}});

    // "old" is missing from the expectation below because a save replaces the stored settings and
    // does not merge into them.
    EXPECT_EQ(data_of(post("/api/settings/user", {{"new", {1, 2}}, {"-QOS_APP-", "遊戲.exe"}})), nullptr);

    auto expected = core::_get_default_settings();
    expected["-QOS_APP-"] = "遊戲.exe";
    expected["new"] = {1, 2};
    EXPECT_EQ(data_of(get("/api/settings/user")), expected);

    data_of(post("/api/settings/user", Json::array()));
    EXPECT_EQ(data_of(get("/api/settings/user")), core::_get_default_settings());
}

TEST_F(StateRoutes, ASaveThatFailedIsNoSuccess) {
    // A plain file takes the folder's path, so the settings cannot be written beneath it.
    platform::write_file(core::SETTINGS_DIR, "a file where the folder should be");

    EXPECT_THAT(post("/api/settings/user", {{"a", 1}}),
                IsFailure(Status::internal_error, "Failed to save settings. Check logs for details."));
}

}  // namespace
}  // namespace server
