#pragma once

#include "platform/forms.h"

// What the program has set for all its windows. These are for the UI thread.
namespace platform::forms {

const Theme& current_theme();

const std::function<PopupCaptions()>& caption_source();

}  // namespace platform::forms
