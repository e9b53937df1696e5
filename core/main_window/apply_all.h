#pragma once

#include "core/main_window/action.h"

namespace core {

// Saves the window's values, and switches every tweak of the tabs on or off as its box says. With a bad number in one
// of the fields it applies nothing.
void apply_all(const Action& action);

}  // namespace core
