#include <chrono>
#include <filesystem>
#include <future>
#include <mutex>

#include "core/operations/registry_paths.h"
#include "platform/files.h"
#include "tests/core/main_window/desktop.h"

namespace core {
namespace {

using namespace platform::forms;
using simulated::Desktop;
using simulated::ETHERNET;
using simulated::WIRELESS;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using MainWindow = simulated::DesktopTest;

TEST(ProgramEntry, TheFirstArgumentAloneAsksForTheUninstaller) {
    using Case = std::pair<std::vector<std::string>, bool>;
    for (const auto& [arguments, uninstalls] : {Case{{"/UnInstall"}, true}, Case{{"x", "/uninstall"}, false},
                                                Case{{"-uninstall"}, false}, Case{{"/uninstall "}, false}}) {
        Desktop desktop;
        desktop.arguments = arguments;
        desktop.answers_yes = false;
        Desktop::run();
        EXPECT_EQ(desktop.popups.all().size(), uninstalls ? 1U : 0U);
        EXPECT_EQ(desktop.user.windows.empty(), uninstalls);
    }
}

TEST_F(MainWindow, InInstallerModeOnlyTheInstallerRuns) {
    desktop.environment.erase(MODE_VARIABLE);
    Desktop::run();
    EXPECT_EQ(user.window(0).find("-APPLY_ALL-"), nullptr);
    EXPECT_FALSE(platform::path_exists(SETTINGS_FILE));
}

TEST_F(MainWindow, WithoutRightsItAsksForThemAndSpeaksOnlyOfAFailedRequest) {
    desktop.admin = 0;
    Desktop::run();
    EXPECT_EQ(desktop.elevation_requests, 1);
    EXPECT_THAT(desktop.messages(), IsEmpty());

    desktop.elevation_fails = true;
    Desktop::run();
    EXPECT_THAT(desktop.messages(), ElementsAre(HasSubstr(simulated::NOT_FOUND)));
    EXPECT_THAT(user.windows, IsEmpty());
}

TEST_F(MainWindow, AnErrorThatEscapesIsShown) {
    user.then([](auto&) { throw std::runtime_error("out of handles"); });
    EXPECT_EQ(program_entry(), 1);
    EXPECT_THAT(desktop.messages(), ElementsAre("An Error Occurred\nout of handles"));
}

TEST_F(MainWindow, AFirstStartShowsTheFirstAdapterAndSavesTheDefaults) {
    Desktop::run();

    EXPECT_THAT(user.window(0).element<ComboBox>("-INTERFACE-").entries,
                ElementsAre(ETHERNET.description, WIRELESS.description));
    EXPECT_THAT(desktop.status_pane(), StartsWith("Current Profile: None"));
    EXPECT_THAT(desktop.printed.all(),
                Contains("[程式啟動] 熱切換功能已預設為對 [Example Gigabit Ethernet Controller] 生效。"));
    auto expected = _get_default_settings();
    expected["-INTERFACE-"] = ETHERNET.description;
    EXPECT_EQ(_load_user_settings(), expected);
}

TEST(MainWindowTexts, NoCaptionIsATextKey) {
    for (const auto* locale : {"en_US", "zh_TW"}) {
        Desktop desktop;
        desktop.locale = locale;
        desktop.user.press("-AUTO_TUNE-").press("-GENERATE_PLAN-");
        Desktop::run();
        const auto check = [](const auto& kind) {
            const auto text_key = testing::ContainsRegex(R"(^(app|chk|manual)\.)");
            if constexpr (requires { kind.caption; }) {
                EXPECT_THAT(kind.caption, testing::Not(text_key));
            } else if constexpr (requires { kind.text; }) {
                EXPECT_THAT(kind.text, testing::Not(text_key));
            }
        };
        for (const auto& window : desktop.user.windows) {
            for (const auto& element : window->elements) {
                std::visit(check, element.any());
            }
        }
    }
}

TEST_F(MainWindow, TheLastEditsAreThereAtTheNextStart) {
    _save_user_settings({{"from the API", 1}});
    user.set("-INTERFACE-", WIRELESS.description).then([](auto&) {
        EXPECT_EQ(Desktop::saved("-INTERFACE_GUID-"), WIRELESS.guid);
    });
    user.set("-QOS_SCHEDULER-", true).set("-QOS_APP-", "game.exe").set("-SLIDER_DELAY-", 7).set("-ECN-", true);
    Desktop::run();
    Desktop::run();

    EXPECT_EQ(user.window(1).values, user.window(0).values);
    EXPECT_FALSE(user.window(1).element<Input>("-QOS_DSCP-").disabled);
    EXPECT_EQ(Desktop::saved("from the API"), 1);
}

TEST_F(MainWindow, TheQosFieldsFollowTheirBox) {
    const auto expect_disabled = [](simulated::ShownWindow& window) {
        EXPECT_TRUE(window.element<Input>("-QOS_APP-").disabled);
        EXPECT_TRUE(window.element<Input>("-QOS_DSCP-").disabled);
    };
    user.then(expect_disabled).set("-QOS_SCHEDULER-", true).set("-QOS_APP-", "a").set("-QOS_DSCP-", "1");
    user.set("-QOS_SCHEDULER-", false).then(expect_disabled);
    Desktop::run();
}

TEST_F(MainWindow, UnusableSettingsGiveWayToTheirDefaults) {
    _save_user_settings({{"-AUTO_KICK-", "no"},
                         {"-MAX_CONN-", 5},
                         {"-INTERFACE-", nullptr},
                         {"-BACKGROUND_COLOR-", "#12"},
                         {"-SLIDER_DELAY-", 37.6},
                         {"-SLIDER_HITREG-", 1e300},
                         {"hotkeys", {1, 2}}});
    Desktop::run();

    auto& window = user.window(0);
    EXPECT_TRUE(window.values.flag("-AUTO_KICK-"));
    EXPECT_EQ(window.values.text("-MAX_CONN-"), "65534");
    EXPECT_EQ(window.values.text("-INTERFACE-"), ETHERNET.description);
    EXPECT_EQ(window.element<Text>("-DELAY_VALUE_TEXT-").text, "37");
    EXPECT_EQ(window.values.number("-SLIDER_HITREG-"), 100);
    EXPECT_EQ(window.options.background, "#01143B");
}

TEST_F(MainWindow, ANewColourRebuildsTheWindowAsItWas) {
    user.set("-MAX_SYNRETX-", true).set("-MAX_CONN-", "9").set("-OUTPUT-", "my notes");
    user.choose_colour("#01143b").choose_colour("#203040").then([](auto& window) {
        EXPECT_EQ(window.theme.background, "#203040");
        EXPECT_EQ(Desktop::saved("-BACKGROUND_COLOR-"), "#203040");
        EXPECT_EQ(Desktop::saved("-MAX_CONN-"), "9");
    });
    user.press("-RESTORE_BG_COLOR-");
    Desktop::run();

    ASSERT_EQ(user.windows.size(), 3U);
    EXPECT_TRUE(user.window(2).values.flag("-MAX_SYNRETX-"));
    EXPECT_EQ(user.window(2).values.text("-OUTPUT-"), "my notes");
    EXPECT_EQ(user.window(2).options.background, "#01143B");
    EXPECT_EQ(Desktop::saved("-MAX_SYNRETX-"), nullptr);
}

TEST_F(MainWindow, ResetToDefaultsForgetsTheFileAndTheWindow) {
    _save_user_settings({{"active_profile", "custom"}, {"-INTERFACE-", WIRELESS.description}});
    user.set("-ECN-", true).choose_colour("#203040").press("-RESET_DEFAULT-").then([](auto& window) {
        EXPECT_EQ(_load_user_settings(), _get_default_settings());
        EXPECT_FALSE(window.values.flag("-ECN-"));
        EXPECT_EQ(window.values.text("-INTERFACE-"), ETHERNET.description);
        EXPECT_EQ(window.options.background, "#01143B");
    });
    Desktop::run();
}

TEST_F(MainWindow, ASettingsFileThatCannotGoLeavesTheWindowAsItIs) {
    std::filesystem::create_directories(SETTINGS_FILE / "in the way");
    user.press("-RESET_DEFAULT-");
    Desktop::run();
    EXPECT_EQ(desktop.messages().back(), "Error\nFailed to reset settings!");
    EXPECT_EQ(user.windows.size(), 1U);
}

TEST_F(MainWindow, AHotkeyTunesTheChosenAdapterAndReportsToTheWindowOfTheMoment) {
    _save_user_settings({{"hotkeys", {{"profile_low_latency", "ctrl+alt+1"}}}});
    user.choose_colour("#203040").set("-INTERFACE-", WIRELESS.description).set("-OUTPUT-", "");
    user.then([&](auto&) { desktop.keyboard.press("ctrl+alt+1"); }).await_posted();
    Desktop::run();

    EXPECT_EQ(desktop.registry.get(tcpip_interface_path(WIRELESS.guid), "TcpAckFrequency"),
              platform::RegistryValue(1U));
    EXPECT_THAT(user.window(1).values.text("-OUTPUT-"), StartsWith("Current Profile: "));
}

TEST_F(MainWindow, ClosingLetsARunningHotSwapFinish) {
    _save_user_settings({{"hotkeys", {{"profile_stability", "f9"}}}});
    std::promise<void> swap_has_begun;
    std::once_flag once;
    user.then([&](auto&) {
        desktop.intercept_tool = [&](const std::string&) {
            std::call_once(once, [&] { swap_has_begun.set_value(); });
            return std::nullopt;
        };
        desktop.keyboard.press("f9");
        EXPECT_EQ(swap_has_begun.get_future().wait_for(std::chrono::minutes(1)), std::future_status::ready);
    });
    Desktop::run();

    EXPECT_THAT(desktop.commands.all(), Contains("ipconfig /registerdns"));
    EXPECT_EQ(desktop.keyboard.hook_count(), 0U);
}

TEST_F(MainWindow, TheLanguageAndHotkeysThatCannotBeEditedOutlastEverySave) {
    const Json hotkeys{{"profile_stability", "f9"}};
    _save_user_settings({{"APP_LANG", "zh-TW"}, {"hotkeys", hotkeys}});
    desktop.environment[std::string(LANGUAGE_VARIABLE)] = "en-US";
    desktop.keyboard.available = false;
    user.press("-OPEN_HOTKEY_WINDOW-").press("-PROFILE_STABILITY-").choose_colour("#203040");
    Desktop::run();

    EXPECT_EQ(Desktop::saved("hotkeys"), hotkeys);
    EXPECT_EQ(Desktop::saved("APP_LANG"), "en-US");
    EXPECT_EQ(Desktop::saved("active_profile"), "-PROFILE_STABILITY-");
}

TEST_F(MainWindow, TheHotkeyEditorsTableOutlastsTheWindowsOwnSave) {
    user.press("-OPEN_HOTKEY_WINDOW-").then([](auto&) { HOTKEY_CONFIG["profile_kb_delay"] = "f8"; }).close();
    Desktop::run();
    EXPECT_EQ(Desktop::saved("hotkeys"), (Json{{"profile_kb_delay", "f8"}}));
}

}  // namespace
}  // namespace core
