#include "core/main_window/reset_buttons.h"

#include <exception>

#include "core/main_window/element_keys.h"
#include "core/profiles/profile_catalog.h"
#include "core/profiles/reset.h"
#include "core/startup/language.h"
#include "core/startup/start_up.h"
#include "platform/files.h"
#include "platform/text.h"

namespace core {

namespace forms = platform::forms;

void reset_all(const Action& action) {
    if (!forms::popup_yes_no({t(APP_LANG, "confirm.reset"), t(APP_LANG, "confirm.reset_msg")})) {
        return;
    }
    const auto failures = _apply_settings(
        window_reset_operations(action.adapter.guid, action.adapter.description, action.values.text(keys::QOS_APP)));
    action.settings.set_active_profile(NO_PROFILE);
    action.settings.save();

    if (failures.empty()) {
        show_report("status.reset_complete", "status.reset_success");
    } else {
        forms::popup_scrolled({"錯誤", "還原過程中發生以下錯誤：\n" + platform::join(failures, "\n")}, REPORT_SIZE);
    }
    show_status(action.window, action.adapter);
}

bool reset_to_defaults(WindowSettings& settings) {
    if (!forms::popup_yes_no({t(APP_LANG, "confirm.reset_default"), t(APP_LANG, "confirm.reset_default_msg")})) {
        return false;
    }
    try {
        platform::remove_entry(SETTINGS_FILE);
    } catch (const std::exception&) {
        forms::popup({t(APP_LANG, "status.reset_default_failed"), t(APP_LANG, "status.reset_default_failed_msg")});
        return false;
    }
    forms::popup({t(APP_LANG, "status.reset_default_success")});
    settings.restore_defaults();
    return true;
}

}  // namespace core
