#pragma once

#include <string>

#include "core/adapters/discovery.h"
#include "platform/forms.h"

namespace core {

inline constexpr const char* INPUT_BG_COLOR = "#4E5D6C";

// For the main window, and for its dialogs and popups.
platform::forms::Theme main_theme(const platform::forms::Colour& background);

// In the current language, showing the `initial` values. The adapter box shows `selected_interface_name` even if no
// adapter has that description.
platform::forms::Layout main_layout(const platform::forms::Values& initial, const interfaces& adapters,
                                    const std::string& selected_interface_name);

}  // namespace core
