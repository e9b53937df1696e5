#include "core/startup/user_settings.h"

#include <thread>

#include "platform/files.h"
#include "tests/simulated/machine_test.h"

namespace core {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using UserSettings = simulated::MachineTest;

TEST_F(UserSettings, TheFirstLoadCreatesTheFolderAndFindsNothing) {
    EXPECT_EQ(_load_user_settings(), Json::object());
    EXPECT_THAT(machine.printed.all(), ElementsAre("已創建設定目錄: " + SETTINGS_DIR.string(),
                                                   "設定檔案不存在，將使用預設值: " + SETTINGS_FILE.string()));
    EXPECT_EQ(load_settings_over_defaults().size(), 48);
}

TEST_F(UserSettings, TheFileKeepsOrderAndChineseAndHasWindowsLineEnds) {
    const Json settings{{"z", "網卡\n[[\"{"}, {"hotkeys", {{"a", "f9"}}}, {"-SLIDER_DELAY-", 50.0}};

    ASSERT_TRUE(_save_user_settings(settings));

    EXPECT_EQ(platform::read_file(SETTINGS_FILE),
              "{\r\n  \"z\": \"網卡\\n[[\\\"{\",\r\n  \"hotkeys\": {\r\n    \"a\": \"f9\"\r\n  },\r\n"
              "  \"-SLIDER_DELAY-\": 50.0\r\n}");
    EXPECT_EQ(_load_user_settings(), settings);
    EXPECT_EQ(load_settings_over_defaults().size(), 49);
}

TEST_F(UserSettings, ABrokenFileLoadsAsEmptyAndStaysAsItIs) {
    _ensure_settings_dir();
    const auto deep = R"({"\"":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    for (const auto& content :
         std::vector<std::string>{"", R"({"a":)", "[1]", "null", "{\"a\":\"\xFF\"}", std::string("{}\0x", 4), deep}) {
        platform::write_file(SETTINGS_FILE, content);
        machine.printed.take();

        EXPECT_EQ(_load_user_settings(), Json::object());
        EXPECT_THAT(machine.printed.all(), ElementsAre(StartsWith("載入設定失敗: ")));
        EXPECT_EQ(platform::read_file(SETTINGS_FILE), content);
    }
}

TEST_F(UserSettings, ASaveThatCannotBeMadeSaysSo) {
    EXPECT_THROW(_save_user_settings(Json::array()), std::invalid_argument);

    platform::write_file(SETTINGS_DIR, "a file where the folder should be");
    EXPECT_FALSE(_save_user_settings(Json::object()));
    EXPECT_THAT(machine.printed.take(), ElementsAre(StartsWith("保存設定失敗: ")));

    machine.environment["APPDATA"] = SETTINGS_DIR.string();
    start_up();
    EXPECT_FALSE(_save_user_settings(Json::object()));
    EXPECT_THAT(machine.printed.all(), ElementsAre(StartsWith("創建設定目錄失敗: ")));
}

TEST_F(UserSettings, UpdatesFromManyThreadsLoseNothing) {
    {
        std::vector<std::jthread> threads;
        threads.reserve(8);
        for (int thread = 0; thread < 8; ++thread) {
            threads.emplace_back([] {
                for (int i = 0; i < 25; ++i) {
                    update_user_settings([](Json& settings) { settings["count"] = settings.value("count", 0) + 1; });
                }
            });
        }
    }
    EXPECT_EQ(_load_user_settings()["count"], 200);
}

}  // namespace
}  // namespace core
