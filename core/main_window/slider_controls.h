#pragma once

#include "core/main_window/action.h"
#include "core/main_window/element_keys.h"

namespace core {

void show_slider_value(platform::forms::Window& window, keys::SliderKeys which, int position);

// Applies the two positions, saves them as the custom profile even after failures, and refreshes the connection.
void apply_sliders(const Action& action);

}  // namespace core
