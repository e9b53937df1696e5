#pragma once

#include "platform/forms.h"

namespace core {

// The five tabs of single tweaks, in the current language, showing the `initial` values.
platform::forms::TabGroup tweak_tabs(const platform::forms::Values& initial);

}  // namespace core
