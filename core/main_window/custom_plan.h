#pragma once

#include "core/main_window/action.h"

namespace core {

// Asks for the ping, the loss and a goal, shows the plan made from them, and applies it once the user has confirmed it.
// Returns when the dialog has closed.
void open_custom_plan_dialog(const Action& action);

}  // namespace core
