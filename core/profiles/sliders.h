#pragma once

#include <string>

#include "core/operations/operation.h"

namespace core {

// Turns the positions of the two sliders into settings and applies them. The delay runs from quick hits (0) to a long
// knock-back (100), hit registration from ghost hits (0) to solid ones (100); beyond 100 the curves go on. Throws
// `std::invalid_argument`, with nothing changed, for a position that is negative or not finite.
[[nodiscard]] errors apply_slider_settings(const std::string& guid, double delay_value, double hitreg_value);

}  // namespace core
