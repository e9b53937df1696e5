#include <functional>
#include <map>

#include "core/operations/registry_paths.h"
#include "core/profiles/fixed_profiles.h"
#include "core/profiles/sliders.h"
#include "platform/files.h"
#include "tests/core/main_window/desktop.h"

namespace core {
namespace {

using platform::forms::Text;
using simulated::Desktop;
using simulated::ETHERNET;
using simulated::User;
using simulated::WIRELESS;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using Actions = simulated::DesktopTest;

constexpr const char* KICK = "NetFirewallRule";

// What a machine is like after `change` alone.
simulated::Settings tuning_after(const std::function<void(Desktop&)>& change) {
    Desktop reference;
    change(reference);
    return reference.tuning();
}

TEST(ProfileButtons, ApplyTheirProfileToTheChosenAdapterAndMoveTheSliders) {
    struct Case {
        const char* key;
        operations (*build)(const std::string&);
        std::string name;
        int delay;
        int hitreg;
    };
    for (const auto& row : {
             Case{"-PROFILE_RECOMMENDED-", apply_profile_recommended, "Best Gaming Settings (Recommended)", 50, 70},
             Case{"-PROFILE_LOW_LATENCY-", apply_profile_extreme_low_latency, "Extreme Low Latency", 0, 30},
             Case{"-PROFILE_STABILITY-", apply_profile_maximum_stability, "Maximum Stability (For High Packet Loss)",
                  70, 100},
             Case{"-PROFILE_KB_DELAY-", apply_profile_maximize_kb, "Maximize Knockback Delay (KB)", 100, 50},
         }) {
        SCOPED_TRACE(row.key);
        const auto expected = tuning_after([&](auto&) { std::ignore = _apply_settings(row.build(WIRELESS.guid)); });
        Desktop desktop;
        desktop.user.set("-INTERFACE-", WIRELESS.description).press(row.key).then([&](auto& window) {
            EXPECT_EQ(Desktop::saved("-SLIDER_DELAY-"), row.delay);
            EXPECT_EQ(window.values.number("-SLIDER_HITREG-"), row.hitreg);
            EXPECT_EQ(window.template element<Text>("-DELAY_VALUE_TEXT-").text, std::to_string(row.delay));
        });
        Desktop::run();

        EXPECT_EQ(desktop.tuning(), expected);
        EXPECT_EQ(Desktop::saved("active_profile"), row.key);
        EXPECT_THAT(desktop.messages(),
                    ElementsAre(StartsWith(row.name + "\nThis profile"), StartsWith("Optimizing..."),
                                HasSubstr("The \"" + row.name + "\" profile has been successfully")));
        EXPECT_THAT(desktop.status_pane(),
                    AllOf(StartsWith("Current Profile: " + row.name), HasSubstr("\n\n[Use Settings]\n"),
                          HasSubstr("[ipconfig /renew 無線網路 2]")));
    }
}

TEST_F(Actions, AProfileWithAFailureIsNotActiveButStillRefreshes) {
    _save_user_settings({{"active_profile", "-PROFILE_STABILITY-"}});
    desktop.answer("autotuninglevel=", {1, "refused"});
    user.press("-PROFILE_KB_DELAY-");
    Desktop::run();

    EXPECT_THAT(desktop.messages().back(), AllOf(HasSubstr("with the following errors:\n"), HasSubstr("refused")));
    EXPECT_EQ(Desktop::saved("active_profile"), "");
    EXPECT_EQ(Desktop::saved("-SLIDER_DELAY-"), 50);
    EXPECT_THAT(desktop.status_pane(), HasSubstr("[ipconfig /flushdns]"));
}

TEST_F(Actions, TheGameIsKickedOnlyWhileItsBoxIsTicked) {
    desktop.tools.start_process("javaw");
    user.press("-PROFILE_RECOMMENDED-").then([&](auto&) {
        EXPECT_THAT(desktop.commands.take(), Contains(HasSubstr(KICK)));
    });
    user.set("-AUTO_KICK-", false).press("-PROFILE_RECOMMENDED-");
    Desktop::run();
    EXPECT_THAT(desktop.commands.all(), Not(Contains(HasSubstr(KICK))));
}

TEST_F(Actions, ADeclinedQuestionChangesNothing) {
    desktop.answers_yes = false;
    const auto untouched = desktop.tuning();
    user.press("-PROFILE_RECOMMENDED-").press("-RESET_ALL-").press("-RESET_DEFAULT-");
    user.then([](auto&) { EXPECT_FALSE(platform::path_exists(SETTINGS_FILE)); });
    Desktop::run();

    EXPECT_EQ(desktop.messages().size(), 3U);
    EXPECT_EQ(user.windows.size(), 1U);
    EXPECT_EQ(desktop.tuning(), untouched);
}

TEST_F(Actions, WithoutItsAdapterEachButtonOnlySaysSo) {
    _save_user_settings({{"-INTERFACE-", "Unplugged USB adapter"}});
    const auto untouched = desktop.tuning();
    const auto buttons = {"-PROFILE_STABILITY-", "-APPLY_ALL-",    "-RESET_ALL-",
                          "-CHECK_STATUS-",      "-USE_SETTINGS-", "-AUTO_TUNE-"};
    for (const auto* button : buttons) {
        user.press(button);
    }
    Desktop::run();

    EXPECT_EQ(desktop.messages(),
              std::vector<std::string>(buttons.size(), "Error\nPlease select a network interface first."));
    EXPECT_EQ(desktop.tuning(), untouched);
    EXPECT_THAT(desktop.status_pane(), IsEmpty());
}

TEST(Sliders, ShowTheirPositionsAndApplyThemAsTheCustomProfile) {
    const auto expected = tuning_after([](auto&) { std::ignore = apply_slider_settings(ETHERNET.guid, 73, 12); });
    Desktop desktop;
    desktop.user.set("-SLIDER_DELAY-", 73).set("-SLIDER_HITREG-", 12).press("-USE_SETTINGS-");
    desktop.user.then([](auto&) { EXPECT_EQ(Desktop::saved("-SLIDER_HITREG-"), 12); });
    Desktop::run();

    EXPECT_EQ(desktop.user.window(0).element<Text>("-DELAY_VALUE_TEXT-").text, "73");
    EXPECT_EQ(desktop.user.window(0).element<Text>("-HITREG_VALUE_TEXT-").text, "12");
    EXPECT_EQ(desktop.tuning(), expected);
    EXPECT_EQ(Desktop::saved("active_profile"), "custom");
    EXPECT_THAT(desktop.messages(),
                ElementsAre("Applying slider settings...", "Slider settings applied successfully!",
                            AllOf(StartsWith("Use Settings\n"), HasSubstr("[ipconfig /flushdns]"))));
    EXPECT_THAT(desktop.status_pane(), Not(HasSubstr("ipconfig")));
}

TEST_F(Actions, FailuresOfTheSlidersAndOfTheResetAreListed) {
    desktop.answer("autotuninglevel=", {1, "refused"});
    user.press("-USE_SETTINGS-").then([&](auto&) {
        EXPECT_THAT(desktop.messages().at(1),
                    AllOf(StartsWith("Error applying slider settings\n"), HasSubstr("refused")));
        EXPECT_EQ(Desktop::saved("active_profile"), "custom");
    });
    user.press("-RESET_ALL-");
    Desktop::run();

    EXPECT_THAT(desktop.messages().back(), StartsWith("錯誤\n還原過程中發生以下錯誤：\nTCP Auto-Tuning (還原預設): "));
    EXPECT_EQ(Desktop::saved("active_profile"), "");
}

using Script = std::function<void(User&)>;

void tick_every_box_but(simulated::ShownWindow& window, std::string_view spared) {
    for (const auto& entry : platform::forms::Values(window.values)) {
        if (entry.first != spared) {
            window.store(entry.first, true);
        }
    }
}

std::map<std::string, Script> every_action() {
    std::map<std::string, Script> actions;
    for (const auto& entry : PROFILE_CATALOG) {
        actions[std::string(entry.key)] = [&entry](User& user) { user.press(std::string(entry.button_key)); };
    }
    actions["no box"] = [](User& user) { user.press("-APPLY_ALL-"); };
    for (const std::string spared : {"-EXTREME_DELAY-", "-EXTREME_LOW_LAT-"}) {
        actions["every box but " + spared] = [=](User& user) {
            user.set("-QOS_SCHEDULER-", true).set("-QOS_APP-", "game.exe").set("-MAX_SYNRETX_VAL-", "7");
            user.then([=](auto& window) { tick_every_box_but(window, spared); }).press("-APPLY_ALL-");
        };
    }
    for (const int delay : {0, 50, 100}) {
        for (const int hitreg : {0, 100}) {
            actions[fmt::format("sliders {} {}", delay, hitreg)] = [=](User& user) {
                user.set("-SLIDER_DELAY-", delay).set("-SLIDER_HITREG-", hitreg).press("-USE_SETTINGS-");
            };
        }
    }
    for (const auto* goal : {"app.profiles.low_latency", "manual.custom_engine.goal_hitreg", "app.profiles.stability",
                             "app.profiles.kb_delay", "app.profiles.recommended"}) {
        for (const auto* ping : {"10", "100-400"}) {
            actions[fmt::format("plan {} {}", goal, ping)] = [=](User& user) {
                user.press("-AUTO_TUNE-").set("-CUSTOM_PING-", ping).set("-CUSTOM_GOAL-", t(Language::en_us, goal));
                user.press("-GENERATE_PLAN-").press("Confirm and Apply");
            };
        }
    }
    return actions;
}

simulated::Settings tuning_after_reset(const Script& before) {
    return tuning_after([&](Desktop& desktop) {
        before(desktop.user);
        desktop.user.press("-RESET_ALL-");
        Desktop::run();
        EXPECT_EQ(desktop.messages().back(), "Success\nAll settings have been reset to defaults!");
        EXPECT_THAT(desktop.status_pane(), StartsWith("Current Profile: None"));
    });
}

TEST(ResetAll, LeavesNoTraceOfAnyAction) {
    const auto untouched = tuning_after_reset([](User&) {});
    for (const auto& [name, action] : every_action()) {
        EXPECT_THAT(tuning_after_reset(action), testing::ContainerEq(untouched)) << name;
    }
}

TEST_F(Actions, CheckStatusReadsTheMachineAgain) {
    user.then([&](auto&) { desktop.registry.set(TCPIP_PARAMETERS, "InitialRto", 4321U); }).press("-CHECK_STATUS-");
    Desktop::run();
    EXPECT_THAT(desktop.status_pane(), HasSubstr("4321"));
}

TEST_F(Actions, TheDeviceManagerOpens) {
    user.press("-OPEN_DEVICE_MANAGER-");
    Desktop::run();
    EXPECT_EQ(desktop.started.all().at(0).file, "devmgmt.msc");
}

}  // namespace
}  // namespace core
