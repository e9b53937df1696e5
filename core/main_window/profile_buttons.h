#pragma once

#include "core/main_window/action.h"
#include "core/profiles/profile_catalog.h"

namespace core {

// Asks, applies the profile and refreshes the connection. Only a run without failures makes it the active profile and
// moves the sliders to its place on their scales.
void _handle_static_profile(Profile profile, const Action& action);

}  // namespace core
