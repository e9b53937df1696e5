#pragma once

#include <string>
#include <string_view>

#include "core/adapters/discovery.h"
#include "core/main_window/window_settings.h"
#include "platform/forms.h"

// What the handlers of the main window's buttons work with, and the steps that they share.
namespace core {

// One press of a button that needs an adapter.
struct Action {
    platform::forms::Window& window;
    WindowSettings& settings;
    const platform::forms::Values& values;  // as they were at the press
    const NetworkInterface& adapter;
};

// The usual size of a scrolled popup.
inline constexpr platform::forms::Size REPORT_SIZE{80, 10};

// A scrolled popup of that size, with two texts of the current language.
void show_report(std::string_view heading_key, std::string_view text_key);

// A note that goes away by itself while the work goes on.
void show_busy_note(const platform::forms::Texts& texts);

// Makes the new settings take effect, kicking the game if the box says so. Gives the log, or why there is none.
// What the kick could not put back gets a popup of its own.
std::string refresh_connection(const Action& action);

// These replace the text of the status pane.
void show_status(platform::forms::Window& window, const NetworkInterface& adapter);
void refresh_and_show_status(const Action& action);

}  // namespace core
