#pragma once

#include <string>

#include "core/operations/operation.h"
#include "platform/forms.h"

namespace core {

// The event that tells the main window to show the status anew.
inline constexpr const char* HOTKEY_APPLIED = "-HOTKEY_APPLIED-";

// Like `_apply_settings`, with failure lines of its own.
[[nodiscard]] errors _apply_profile_hotswap(const operations& steps);

// What a hotkey does: applies the action's profile to the selected adapter, refreshes the connection and, if that went
// well, posts `HOTKEY_APPLIED` to `window`, which may be empty. Leaves the settings file alone, "active_profile" too.
void execute_hot_swap(const std::string& action_id, const platform::forms::Poster& window);

}  // namespace core
