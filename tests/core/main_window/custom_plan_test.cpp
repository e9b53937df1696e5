#include "core/profiles/dynamic_plan.h"
#include "tests/core/main_window/desktop.h"

namespace core {
namespace {

using simulated::Desktop;
using simulated::ETHERNET;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using CustomPlan = simulated::DesktopTest;

std::string plan_text(const simulated::ShownWindow& window) {
    return std::get<platform::forms::TextPane>(window.layout.at(2).at(0)).text;
}

TEST_F(CustomPlan, ShowsThePlanOfTheAnswersAndAppliesNothingUnconfirmed) {
    struct Case {
        const char* ping;
        const char* loss;
        const char* goal;
        const char* metrics;
        operations plan;
    };
    APP_LANG = Language::en_us;
    const std::vector<Case> cases{
        {"80", "Almost never", "Extreme Low Latency", "Ping=80.0ms, Jitter=5.0ms, Packet Loss=0.0%",
         generate_dynamic_profile(ETHERNET.guid, 80, 5, 0, Goal::low_latency)},
        {"80-100", "Occasionally hits show particles but no damage", "Extreme Hit Registration (HitReg Priority)",
         "Ping=90.0ms, Jitter=10.0ms, Packet Loss=1.0%",
         generate_dynamic_profile(ETHERNET.guid, 90, 10, 1, Goal::hitreg_priority)},
        {" 100 - 80 ", "Frequently hits show particles but no damage", "Maximum Stability (For High Packet Loss)",
         "Ping=90.0ms, Jitter=10.0ms, Packet Loss=2.5%",
         generate_dynamic_profile(ETHERNET.guid, 90, 10, 2.5, Goal::stability)},
        {"12.5-12.5", "Frequent packet loss, game stuttering", "Maximize Knockback Delay (KB)",
         "Ping=12.5ms, Jitter=0.0ms, Packet Loss=5.0%",
         generate_dynamic_profile(ETHERNET.guid, 12.5, 0, 5, Goal::kb_delay)},
        {"0", "Severe packet loss, frequent teleporting", "Best Gaming Settings (Recommended)",
         "Ping=0.0ms, Jitter=5.0ms, Packet Loss=10.0%",
         generate_dynamic_profile(ETHERNET.guid, 0, 5, 10, Goal::balanced)},
    };
    const auto untouched = desktop.tuning();
    user.press("-AUTO_TUNE-");
    for (const auto& row : cases) {
        auto expected =
            fmt::format("=== Custom Optimization Plan ===\nGoal: {}\nMetrics: {}\n\n", row.goal, row.metrics);
        for (const auto& entry : row.plan) {
            expected += "- " + entry.description + "\n";
        }
        user.set("-CUSTOM_PING-", row.ping).set("-CUSTOM_LOSS-", row.loss).set("-CUSTOM_GOAL-", row.goal);
        user.press("-GENERATE_PLAN-").then([=](auto& window) { EXPECT_EQ(plan_text(window), expected); });
        user.press("Return to Edit");
    }
    user.press("-GENERATE_PLAN-").close().press("Cancel");
    Desktop::run();

    EXPECT_EQ(desktop.tuning(), untouched);
    EXPECT_EQ(Desktop::saved("active_profile"), nullptr);
}

TEST_F(CustomPlan, AnUnreadablePingLeavesTheDialogOpen) {
    const auto pings = {"",      "abc", "80-", "-80",   "80--100",      "80-90-100",
                        "-8e-1", "nan", "inf", "1-inf", "1e308-1.7e308"};
    user.press("-AUTO_TUNE-");
    for (const auto* ping : pings) {
        user.set("-CUSTOM_PING-", ping).press("-GENERATE_PLAN-");
    }
    user.press("Cancel");
    Desktop::run();

    EXPECT_THAT(desktop.messages(), AllOf(testing::SizeIs(pings.size()), testing::Each(StartsWith("Invalid Input\n"))));
    EXPECT_EQ(user.windows.size(), 2U);
}

TEST_F(CustomPlan, AConfirmedPlanCountsAsAppliedWithOrWithoutFailures) {
    _save_user_settings({{"active_profile", "-PROFILE_STABILITY-"}});
    const auto untouched = desktop.tuning();
    user.press("-AUTO_TUNE-").press("-GENERATE_PLAN-").press("Confirm and Apply").then([&](auto&) {
        EXPECT_THAT(desktop.status_pane(),
                    AllOf(StartsWith("Current Profile: None"), HasSubstr("\n\n[Use Settings]\n")));
        EXPECT_NE(desktop.tuning(), untouched);
        desktop.answer("autotuninglevel=", {1, "refused"});
    });
    user.press("-APPLY_ALL-").press("-AUTO_TUNE-").press("-GENERATE_PLAN-").press("Confirm and Apply");
    Desktop::run();

    EXPECT_THAT(
        desktop.messages(),
        ElementsAre("Applying custom settings...", "Custom optimizations have been applied successfully!", testing::_,
                    "Applying custom settings...", AllOf(StartsWith("An error occurred"), HasSubstr("refused"))));
    EXPECT_EQ(Desktop::saved("active_profile"), "custom");
}

}  // namespace
}  // namespace core
