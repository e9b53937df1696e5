#include "core/main_window/profile_buttons.h"

#include <string_view>

#include "core/main_window/slider_controls.h"
#include "core/profiles/fixed_profiles.h"
#include "core/startup/language.h"
#include "platform/text.h"

namespace core {
namespace {

namespace forms = platform::forms;

struct SliderPresets {
    int delay;
    int hitreg;
};

SliderPresets slider_presets(Profile profile) {
    switch (profile) {
        case Profile::low_latency:
            return {0, 30};
        case Profile::stability:
            return {70, 100};
        case Profile::kb_delay:
            return {100, 50};
        case Profile::recommended:
            break;
    }
    return {50, 70};
}

void move_slider(const Action& action, keys::SliderKeys which, int position) {
    action.window.set_position(which.slider, position);
    show_slider_value(action.window, which, position);
    action.settings.set(which.slider, position);
}

}  // namespace

void _handle_static_profile(Profile profile, const Action& action) {
    const auto& entry = catalog_entry(profile);
    const auto profile_name = t(APP_LANG, entry.name_text_key);
    const auto about_profile = [&](std::string_view text_key) {
        return _t(text_key, fmt::arg("profile_name", profile_name));
    };
    if (!forms::popup_yes_no({profile_name, t(APP_LANG, entry.question_text_key)})) {
        return;
    }
    show_busy_note({t(APP_LANG, "status.optimizing"), t(APP_LANG, "status.optimizing_msg")});

    const auto failures = _apply_settings(profile_operations(profile, action.adapter.guid));
    if (failures.empty()) {
        forms::popup_scrolled({t(APP_LANG, "status.profile_applied"), about_profile("status.profile_applied_success")},
                              {80, 15});
        action.settings.set_active_profile(entry.button_key);
        const auto presets = slider_presets(profile);
        move_slider(action, keys::DELAY, presets.delay);
        move_slider(action, keys::HITREG, presets.hitreg);
    } else {
        forms::popup_scrolled({about_profile("status.profile_applied_errors"), platform::join(failures, "\n")},
                              {80, 12});
        action.settings.set_active_profile(NO_PROFILE);
    }
    action.settings.save();
    refresh_and_show_status(action);
}

}  // namespace core
