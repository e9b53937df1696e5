#include "core/main_window/action.h"

#include <chrono>

#include "core/main_window/element_keys.h"
#include "core/refresh/refresh.h"
#include "core/refresh/session_kick.h"
#include "core/startup/language.h"
#include "core/status/status_report.h"

namespace core {
namespace {

namespace forms = platform::forms;

constexpr std::chrono::seconds NOTE_DURATION{2};

}  // namespace

void show_report(std::string_view heading_key, std::string_view text_key) {
    forms::popup_scrolled({t(APP_LANG, heading_key), t(APP_LANG, text_key)}, REPORT_SIZE);
}

void show_busy_note(const forms::Texts& texts) {
    forms::popup_auto_close(texts, NOTE_DURATION, forms::Wait::no);
}

std::string refresh_connection(const Action& action) {
    const auto refresh = use_settings_now(action.adapter.guid, action.adapter.description,
                                          action.values.flag(keys::AUTO_KICK), BRIEF_KICK_SECONDS);
    // The player is offline until they act on these, and in the status pane the rest of the log scrolls them away.
    if (const auto warnings = kick_warnings(refresh.msg); !warnings.empty()) {
        forms::popup_error(warnings);
    }
    return refresh.msg;
}

void show_status(forms::Window& window, const NetworkInterface& adapter) {
    window.set_text(keys::OUTPUT, update_status(adapter.description, adapter.guid));
}

void refresh_and_show_status(const Action& action) {
    const auto log = refresh_connection(action);
    const auto status_text = update_status(action.adapter.description, action.adapter.guid);
    action.window.set_text(keys::OUTPUT, status_text + "\n\n[Use Settings]\n" + log);
}

}  // namespace core
