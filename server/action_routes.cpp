// The routes that change the machine.

#include <functional>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "core/profiles/dynamic_plan.h"
#include "core/profiles/profile_catalog.h"
#include "core/profiles/reset.h"
#include "core/profiles/sliders.h"
#include "core/refresh/refresh.h"
#include "core/status/status_report.h"
#include "enhancements/mtu.h"
#include "enhancements/profiles.h"
#include "platform/console.h"
#include "server/fields.h"
#include "server/routes.h"

namespace server {
namespace {

using core::Json;
using core::Profile;

constexpr int SLIDER_MIDDLE = 50;

// The adapter that a request acts on.
struct Target {
    // Throws when the GUID or the name is no text.
    explicit Target(const Json& body)
        : guid(text_field(body, "guid")),
          interface_name(text_field(body, "interface_name")),
          auto_kick(counts_as_true(field(body, "auto_kick", false))) {}

    [[nodiscard]] core::setter_result refresh() const {
        return core::use_settings_now(guid, interface_name, auto_kick, core::BRIEF_KICK_SECONDS);
    }

    std::string guid;
    std::string interface_name;
    bool auto_kick;
};

struct Action {
    std::function<Json(const std::string& guid)> apply;  // gives the first members of the answer
    std::string_view active_profile;
    Json more_settings = Json::object();
    std::string failure_message;
};

// Applies, refreshes, records and reports. Steps that failed are listed in the answer and stop nothing.
Response run_action(const Json& body, const Action& action) {
    if (!names_adapter(body)) {
        return missing_guid();
    }
    try {
        const Target target(body);
        auto data = action.apply(target.guid);
        data["use_settings_log"] = target.refresh().msg;
        core::update_user_settings([&](core::user_settings& settings) {
            core::record_active_profile(settings, action.active_profile);
            settings.update(action.more_settings);
        });
        data["status"] = core::update_status(target.interface_name, target.guid);
        return _ok(data);
    } catch (const std::exception& error) {
        platform::print_error_line(action.failure_message + "\n    " + error.what());
        return _err(action.failure_message, Status::internal_error);
    }
}

Json slider_settings(const Json& delay, const Json& hitreg) {
    return {{"-SLIDER_DELAY-", delay}, {"-SLIDER_HITREG-", hitreg}};
}

core::errors apply_enhanced_profile(Profile profile, const std::string& guid) {
    switch (profile) {
        case Profile::recommended:
            return enhancements::apply_profile_recommended_v2(guid);
        case Profile::low_latency:
            return enhancements::apply_profile_low_latency_v2(guid);
        case Profile::stability:
            return enhancements::apply_profile_stability_v2(guid);
        case Profile::kb_delay:
            return enhancements::apply_profile_kb_delay_v2(guid);
    }
    throw std::invalid_argument("no such profile");
}

core::Goal read_goal(const Json& body) {
    const auto goal = field(body, "goal", "balanced");
    if (goal.is_structured()) {
        throw std::invalid_argument("\"goal\" must not be a list or an object");
    }
    return core::goal_from_text(as_text(goal));
}

Json apply_plan(const core::operations& plan) {
    std::vector<std::string> plan_lines;
    for (const auto& entry : plan) {
        plan_lines.push_back(entry.description);
    }
    return {{"plan", plan_lines}, {"errors", core::_apply_settings(plan)}};
}

// What becomes of the MTU and of the running game is no part of the answer.
Json reset(const std::string& guid) {
    std::ignore = enhancements::set_interface_mtu(guid, enhancements::HIGHEST_MTU);
    const auto errors = core::_apply_settings(core::api_reset_operations(guid));
    std::ignore = core::_apply_settings(core::game_process_reset_operations());
    return {{"errors", errors}};
}

}  // namespace

Response api_apply_profile(const Json& body) {
    const auto key = as_text(field(body, "profile", ""));
    const auto profile = core::profile_from_key(key);
    if (!profile) {
        return names_adapter(body) ? _err("Unknown profile: " + key) : missing_guid();
    }
    const auto apply = [&](const std::string& guid) {
        return Json{{"errors", apply_enhanced_profile(*profile, guid)}};
    };
    return run_action(body, {.apply = apply,
                             .active_profile = core::catalog_entry(*profile).button_key,
                             .failure_message = "Failed to apply profile. Check logs for details."});
}

Response api_apply_sliders(const Json& body) {
    const double delay = number_field(body, "delay", SLIDER_MIDDLE);
    const double hitreg = number_field(body, "hitreg", SLIDER_MIDDLE);
    const auto apply = [&](const std::string& guid) {
        return Json{{"errors", core::apply_slider_settings(guid, delay, hitreg)}};
    };
    return run_action(body, {.apply = apply,
                             .active_profile = core::CUSTOM_PROFILE,
                             .more_settings = slider_settings(delay, hitreg),
                             .failure_message = "Failed to apply slider settings. Check logs for details."});
}

Response api_reset_settings(const Json& body) {
    return run_action(body, {.apply = reset,
                             .active_profile = core::NO_PROFILE,
                             .more_settings = slider_settings(SLIDER_MIDDLE, SLIDER_MIDDLE),
                             .failure_message = "Failed to reset settings. Check logs for details."});
}

Response api_customize(const Json& body) {
    const double ping_ms = number_field(body, "ping_ms", 80);
    const double jitter_ms = number_field(body, "jitter_ms", 5);
    const double loss_pct = number_field(body, "loss_pct", 0);
    const auto apply = [&](const std::string& guid) {
        return apply_plan(core::generate_dynamic_profile(guid, ping_ms, jitter_ms, loss_pct, read_goal(body)));
    };
    return run_action(body, {.apply = apply,
                             .active_profile = core::CUSTOM_PROFILE,
                             .failure_message = "Failed to apply custom settings. Check logs for details."});
}

Response api_use_settings(const Json& body) {
    if (!names_adapter(body)) {
        return missing_guid();
    }
    const auto result = Target(body).refresh();
    return result.success ? _ok({{"log", result.msg}}) : _err(result.msg, Status::internal_error);
}

Response api_detect_mtu(const Json& body) {
    const auto guid = field(body, "guid", "");
    return data_or_error([&] {
        const auto search =
            enhancements::auto_detect_optimal_mtu(text_field(body, "target", core::default_game_host()));
        const auto& mtu = search.optimal_mtu;
        Json data{{"mtu", mtu ? Json(*mtu) : Json()}, {"logs", search.logs}};
        if (mtu && counts_as_true(guid)) {
            const auto result = enhancements::set_interface_mtu(as_text(guid), *mtu);
            data["applied"] = result.success;
            data["apply_msg"] = result.msg;
        }
        return data;
    });
}

}  // namespace server
