#include "core/operations/registry_paths.h"
#include "core/profiles/dynamic_plan.h"
#include "core/profiles/profile_catalog.h"
#include "core/profiles/sliders.h"
#include "enhancements/profiles.h"
#include "tests/core/setter_cases.h"
#include "tests/server/api_calls.h"

namespace server {
namespace {

using simulated::ETHERNET;
using simulated::StartedMachine;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using ActionRoutes = ApiTest;

const std::string PROFILE = "/api/profiles/apply";
const std::string SLIDERS = "/api/settings/apply-sliders";
const std::string CUSTOMIZE = "/api/customize";
const std::string RESET = "/api/settings/reset";
const std::string REFRESH = "/api/use-settings";
const std::string MTU = "/api/mtu/detect";

std::string text(const Json& value) {
    return value.get<std::string>();
}

// The request must leave what `work` leaves on a machine of its own, and then refresh and report. Gives its data.
Json expect_like(const std::string& path, const Json& fields, const std::function<core::errors()>& work) {
    auto data = data_of(post_for_adapter(path, fields));
    const auto left = simulated::machine().registry.snapshot();
    EXPECT_THAT(text(data["use_settings_log"]), testing::StartsWith("[ipconfig /flushdns] rc=0"));
    EXPECT_EQ(data["status"], data_of(post_for_adapter("/api/check-status"))["status"]);
    {
        const simulated::Machine other;
        EXPECT_EQ(data["errors"], Json(work()));
        simulated::expect_registry(left);
    }
    return data;
}

TEST_F(ActionRoutes, EachProfileIsAppliedAndRecorded) {
    for (const auto& [key, button_key, apply] : {
             std::tuple{"recommended", "-PROFILE_RECOMMENDED-", &enhancements::apply_profile_recommended_v2},
             {"low_latency", "-PROFILE_LOW_LATENCY-", &enhancements::apply_profile_low_latency_v2},
             {"stability", "-PROFILE_STABILITY-", &enhancements::apply_profile_stability_v2},
             {"kb_delay", "-PROFILE_KB_DELAY-", &enhancements::apply_profile_kb_delay_v2},
         }) {
        SCOPED_TRACE(key);
        const StartedMachine fresh;
        expect_like(PROFILE, {{"profile", key}}, [apply = apply] { return apply(ADAPTER); });
        EXPECT_EQ(core::_load_user_settings(), (Json{{"active_profile", button_key}}));
    }
}

TEST_F(ActionRoutes, AProfileIsRecordedDespiteFailedSteps) {
    machine.registry.deny(core::TCPIP_PARAMETERS);

    const auto data = data_of(post_for_adapter(PROFILE, {{"profile", "stability"}}));

    EXPECT_THAT(text(data["errors"][0]), HasSubstr(simulated::ACCESS_DENIED));
    EXPECT_EQ(core::active_profile(core::_load_user_settings()), core::Profile::stability);
}

TEST_F(ActionRoutes, SlidersTakeAnythingThatReadsAsANumber) {
    for (const auto& [fields, delay, hitreg] : std::vector<std::tuple<Json, double, double>>{
             {Json::object(), 50, 50},
             {{{"delay", " 75 "}, {"hitreg", true}}, 75, 1},
             {{{"delay", 150}, {"hitreg", 99.5}}, 150, 99.5},
         }) {
        const StartedMachine fresh;
        expect_like(SLIDERS, fields, std::bind_front(core::apply_slider_settings, ADAPTER, delay, hitreg));
        EXPECT_EQ(core::_load_user_settings().dump(),
                  (Json{{"active_profile", "custom"}, {"-SLIDER_DELAY-", delay}, {"-SLIDER_HITREG-", hitreg}}.dump()));
    }
}

TEST_F(ActionRoutes, ThePlanIsAppliedAndListed) {
    using core::Goal;
    for (const auto& [fields, plan] : std::vector<std::pair<Json, core::operations>>{
             {{{"goal", nullptr}}, core::generate_dynamic_profile(ADAPTER, 80, 5, 0, Goal::balanced)},
             {{{"ping_ms", "200"}, {"jitter_ms", 30}, {"loss_pct", 3}, {"goal", "kb_delay"}},
              core::generate_dynamic_profile(ADAPTER, 200, 30, 3, Goal::kb_delay)},
         }) {
        const StartedMachine fresh;
        const auto data = expect_like(CUSTOMIZE, fields, std::bind_front(core::_apply_settings, plan));

        ASSERT_EQ(data["plan"].size(), plan.size());
        for (std::size_t i = 0; i < plan.size(); ++i) {
            EXPECT_EQ(data["plan"][i], plan[i].description);
        }
        EXPECT_EQ(core::_load_user_settings(), (Json{{"active_profile", "custom"}}));
    }
}

TEST_F(ActionRoutes, BadFieldsAreNoticedBeforeAnythingRuns) {
    const auto failed_to = [](const std::string& what) {
        return IsFailure(Status::internal_error, "Failed to " + what + ". Check logs for details.");
    };
    for (const auto& fields :
         {Json{{"guid", 7}, {"profile", "stability"}}, Json{{"interface_name", nullptr}, {"profile", "stability"}}}) {
        EXPECT_THAT(post_for_adapter(PROFILE, fields), failed_to("apply profile"));
        EXPECT_THAT(post_for_adapter(SLIDERS, fields), failed_to("apply slider settings"));
        EXPECT_THAT(post_for_adapter(CUSTOMIZE, fields), failed_to("apply custom settings"));
        EXPECT_THAT(post_for_adapter(RESET, fields), failed_to("reset settings"));
        EXPECT_THAT(post_for_adapter(REFRESH, fields), IsPlain(Status::internal_error));
    }
    for (const auto& number : Json{"abc", "nan", "inf", "1e999", "", nullptr, Json::array({1})}) {
        EXPECT_THAT(post(SLIDERS, {{"delay", number}}), IsPlain(Status::internal_error)) << number;
        EXPECT_THAT(post_for_adapter(CUSTOMIZE, {{"loss_pct", number}}), IsPlain(Status::internal_error)) << number;
    }
    EXPECT_THAT(post_for_adapter(SLIDERS, {{"delay", -1}}), failed_to("apply slider settings"));
    EXPECT_THAT(post_for_adapter(CUSTOMIZE, {{"goal", Json::array()}}), failed_to("apply custom settings"));
    EXPECT_THAT(post_for_adapter(PROFILE), IsFailure(Status::bad_request, "Unknown profile: "));
    EXPECT_THAT(post_for_adapter(PROFILE, {{"profile", "Stability"}}),
                IsFailure(Status::bad_request, "Unknown profile: Stability"));
    EXPECT_THAT(post(MTU, {{"target", 7}}), IsFailure(Status::internal_error, "\"target\" must be a text"));

    expect_nothing_done();
    EXPECT_THAT(machine.printed.all(), Contains(HasSubstr("\"interface_name\" must be a text")));
}

std::vector<std::pair<std::string, Json>> every_action() {
    std::vector<std::pair<std::string, Json>> actions{{MTU, Json::object()}, {REFRESH, {{"auto_kick", true}}}};
    for (const auto& entry : core::PROFILE_CATALOG) {
        actions.push_back({PROFILE, {{"profile", entry.key}}});
    }
    for (const int delay : {0, 50, 100}) {
        for (const int hitreg : {0, 100}) {
            actions.push_back({SLIDERS, {{"delay", delay}, {"hitreg", hitreg}}});
        }
    }
    for (const auto* goal : {"low_latency", "hitreg_priority", "stability", "kb_delay", "balanced"}) {
        actions.push_back({CUSTOMIZE, {{"goal", goal}, {"ping_ms", 10}}});
        actions.push_back({CUSTOMIZE, {{"goal", goal}, {"ping_ms", 250}, {"jitter_ms", 40}, {"loss_pct", 5}}});
    }
    return actions;
}

TEST_F(ActionRoutes, AResetLeavesNoTraceOfAnyAction) {
    const auto start_game_behind_narrow_path = [](simulated::Tools& tools) {
        tools.path_mtu = 1400;
        tools.start_process("javaw").connections = 0;
    };
    start_game_behind_narrow_path(machine.tools);
    EXPECT_EQ(data_of(post_for_adapter(RESET))["errors"], Json::array());

    for (const auto& [path, fields] : every_action()) {
        SCOPED_TRACE(path + fields.dump());
        StartedMachine tuned;
        start_game_behind_narrow_path(tuned.tools);
        data_of(post_for_adapter(path, fields));

        EXPECT_EQ(data_of(post_for_adapter(RESET))["errors"], Json::array());

        simulated::expect_registry(machine.registry.snapshot());
        EXPECT_EQ(tuned.tools.netsh_settings(), machine.tools.netsh_settings());
        EXPECT_TRUE(tuned.tools == machine.tools) << "an adapter, a policy, a firewall rule or the game differs";
        EXPECT_EQ(core::_load_user_settings().dump(),
                  R"({"active_profile":"","-SLIDER_DELAY-":50,"-SLIDER_HITREG-":50})");
    }
}

TEST_F(ActionRoutes, AResetReportsItsOwnListOnly) {
    machine.tools.start_process("javaw");
    machine.answer("subinterface", {1, "refused"});
    machine.answer("Get-Process", {1, "", "refused"});
    machine.answer("timestamps", {1, "refused"});

    const auto errors = data_of(post_for_adapter(RESET))["errors"];

    ASSERT_EQ(errors.size(), 1) << errors;
    EXPECT_THAT(text(errors[0]), testing::StartsWith("重置 Timestamps: "));
}

TEST_F(ActionRoutes, TheRefreshKicksForOneSecondWhenAskedTo) {
    machine.tools.start_process("javaw");

    EXPECT_THAT(text(data_of(post_for_adapter(REFRESH, {{"auto_kick", 0}}))["log"]), Not(HasSubstr("[強制斷線]")));
    EXPECT_THAT(text(data_of(post_for_adapter(REFRESH, {{"auto_kick", "no"}}))["log"]), HasSubstr("[強制斷線]"));
    EXPECT_EQ(machine.elapsed_ms / 1000, 1);
}

TEST_F(ActionRoutes, AFailedRefreshFailsItsOwnRouteOnly) {
    machine.before_registry_call = [](const simulated::RegistryCall& call) {
        if (call.name == "NetbiosOptions") {
            throw std::runtime_error("out of luck");
        }
    };
    const std::string message = "使用設定失敗：out of luck";

    EXPECT_THAT(post_for_adapter(REFRESH), IsFailure(Status::internal_error, message));
    EXPECT_EQ(data_of(post_for_adapter(SLIDERS))["use_settings_log"], message);
}

TEST_F(ActionRoutes, AnMtuIsSetOnlyWhenFoundAndAnAdapterIsNamed) {
    const auto detect = [](const Json& body) {
        auto data = data_of(post(MTU, body));
        EXPECT_FALSE(data["logs"].empty());
        data.erase("logs");
        return data.dump();
    };
    const auto& mtu = machine.tools.adapter(ETHERNET).mtu = 1300;

    EXPECT_EQ(detect(Json::object()), R"({"mtu":1500})");
    EXPECT_EQ(detect({{"guid", ADAPTER}, {"target", "nowhere.test"}}), R"({"mtu":null})");
    EXPECT_THAT(detect({{"guid", "{0}"}}), HasSubstr(R"("applied":false)"));
    machine.tools.echo = simulated::Echo::timeout;
    EXPECT_EQ(detect({{"guid", ADAPTER}}), R"({"mtu":null})");
    EXPECT_EQ(mtu, 1300);

    machine.tools.echo = simulated::Echo::reply;
    EXPECT_EQ(detect({{"guid", ADAPTER}}), R"({"mtu":1500,"applied":true,"apply_msg":"MTU=1500"})");
    EXPECT_EQ(mtu, 1500);
}

}  // namespace
}  // namespace server
