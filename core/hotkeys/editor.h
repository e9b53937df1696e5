#pragma once

#include "platform/forms.h"

namespace core {

// Lets the user edit `HOTKEY_CONFIG`, and returns when the editor has closed. There is no cancelling: however it is
// closed, the table is saved and registered for `main_window`.
void open_hotkey_window(const platform::forms::Colour& input_bg_color, const platform::forms::Colour& frame_bg_color,
                        const platform::forms::Window& main_window);

}  // namespace core
