#include "core/profiles/reset.h"

#include <functional>
#include <map>

#include "core/profiles/dynamic_plan.h"
#include "core/profiles/fixed_profiles.h"
#include "core/profiles/setters.h"
#include "core/profiles/sliders.h"
#include "tests/core/profiles/tuned_machine.h"
#include "tests/core/setter_cases.h"

namespace core {
namespace {

using namespace simulated;
using testing::IsEmpty;
using Reset = MachineTest;
using Actions = std::map<std::string, std::function<errors()>>;

auto running(const operations& steps) {
    return [steps] { return _apply_settings(steps); };
}

Actions tuning_actions(const std::string& qos_app) {
    Actions actions;
    for (const auto& entry : PROFILE_CATALOG) {
        actions[std::string(entry.key)] = running(profile_operations(entry.profile, GUID));
    }
    for (const double delay : {0, 100}) {
        for (const double hitreg : {0, 100}) {
            actions[fmt::format("sliders {}, {}", delay, hitreg)] = [=] {
                return apply_slider_settings(GUID, delay, hitreg);
            };
        }
    }
    for (const std::string goal : {"low_latency", "hitreg_priority", "stability", "kb_delay", "balanced"}) {
        actions["plan " + goal] = running(generate_dynamic_profile(GUID, 200, 30, 3, goal_from_text(goal)));
    }
    for (const auto& composite : {
             step("extreme delay", set_extreme_delay_profile, GUID, qos_app, true),
             step("extreme low latency", set_extreme_low_latency_profile, GUID, qos_app, true),
             step("KB max", set_kbmax_hitfast_profile, GUID, qos_app, true),
             step("balanced", set_balanced_kb_fast_hit_profile, GUID, qos_app, true),
         }) {
        actions[composite.description] = running({composite});
    }
    return actions;
}

void expect_no_trace_after(const operations& reset, const Actions& actions) {
    const StartedMachine untouched;
    ASSERT_THAT(_apply_settings(reset), IsEmpty());

    for (const auto& [name, action] : actions) {
        SCOPED_TRACE(name);
        const StartedMachine tuned;
        EXPECT_THAT(action(), IsEmpty());
        EXPECT_THAT(_apply_settings(reset), IsEmpty());

        expect_registry(untouched.registry.snapshot());
        EXPECT_EQ(tuned.tools.netsh_settings(), untouched.tools.netsh_settings());
        EXPECT_EQ(tuned.tools.adapters, Tools().adapters);
    }
}

TEST_F(Reset, OfTheApiLeavesNoTraceOfAnyTuning) {
    expect_no_trace_after(api_reset_operations(GUID), tuning_actions("javaw.exe"));
}

TEST_F(Reset, OfTheWindowLeavesNoTraceOfAnyTuning) {
    auto actions = tuning_actions("game");
    actions["tweaks that only a check box sets"] = running({
        step("RSS", set_adapter_rss, GUID, false),
        step("RSS/RSC", set_adapter_rss_rsc_ps, ETHERNET.alias, false, false),
        step("KB delay", set_minecraft_kb_delay_optimization, true),
        step("delivery", set_delivery_optimization, true),
        step("background", set_background_apps, true),
    });

    expect_no_trace_after(window_reset_operations(GUID, ETHERNET.description, "game"), actions);
}

TEST_F(Reset, TheLastRowToTouchAValueDecidesIt) {
    ASSERT_THAT(_apply_settings(api_reset_operations(GUID)), IsEmpty());
    EXPECT_EQ(tcpip_value("TcpMaxDupAcks"), 2);
    EXPECT_EQ(tcpip_value("TcpDelAckTicks"), -1);
    EXPECT_EQ(interface_value("TcpAckFrequency"), -1);
    EXPECT_EQ(interface_value("TcpNoDelay"), 0);

    // What the window borrows from the API's list must not undo its own steps.
    ASSERT_THAT(_apply_settings(window_reset_operations(GUID, ETHERNET.description, "")), IsEmpty());
    EXPECT_EQ(tcpip_value("MaxConnectionsPerServer"), -1);
    EXPECT_EQ(driver_value("*ReceiveBuffers"), "512");
    EXPECT_EQ(stored_number(SYSTEM_PROFILE, "SystemResponsiveness"), 20);
}

TEST_F(Reset, OfTheWindowFreesTheRunningGame) {
    const auto& game = machine.tools.start_process("javaw");
    ASSERT_THAT(_apply_settings(apply_profile_recommended(GUID)), IsEmpty());
    const auto bound = game.affinity;

    ASSERT_THAT(_apply_settings(window_reset_operations(GUID, ETHERNET.description, "")), IsEmpty());

    EXPECT_EQ(game.priority, "Normal");
    EXPECT_GT(game.affinity, bound);
}

}  // namespace
}  // namespace core
