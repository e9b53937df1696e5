#include "core/main_window/slider_controls.h"

#include <string>

#include "core/profiles/profile_catalog.h"
#include "core/profiles/sliders.h"
#include "core/startup/language.h"
#include "platform/text.h"

namespace core {

namespace forms = platform::forms;

void show_slider_value(forms::Window& window, keys::SliderKeys which, int position) {
    window.set_text(which.value_text, std::to_string(position));
}

void apply_sliders(const Action& action) {
    const int delay_val = action.values.number(keys::DELAY.slider);
    const int hitreg_val = action.values.number(keys::HITREG.slider);
    show_busy_note({t(APP_LANG, "status.slider_applying")});

    const auto failures = apply_slider_settings(action.adapter.guid, delay_val, hitreg_val);
    if (failures.empty()) {
        forms::popup({t(APP_LANG, "status.slider_applied_success")}, {.title = t(APP_LANG, "status.slider_applied")});
    } else {
        forms::popup_scrolled({t(APP_LANG, "status.slider_applied_errors"), platform::join(failures, "\n")}, {80, 12});
    }
    action.settings.set(keys::DELAY.slider, delay_val);
    action.settings.set(keys::HITREG.slider, hitreg_val);
    action.settings.set_active_profile(CUSTOM_PROFILE);
    action.settings.save();

    forms::popup_scrolled({"Use Settings", refresh_connection(action)}, {90, 20});
    show_status(action.window, action.adapter);
}

}  // namespace core
