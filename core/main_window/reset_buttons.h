#pragma once

#include "core/main_window/action.h"

// The two resets. Each asks first.
namespace core {

// Undoes the tuning of the machine, and leaves the window's boxes and sliders as they are.
void reset_all(const Action& action);

// Forgets the program's own settings, and leaves the machine as it is. True when that was done.
[[nodiscard]] bool reset_to_defaults(WindowSettings& settings);

}  // namespace core
