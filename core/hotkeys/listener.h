#pragma once

#include <string>

#include "core/startup/json.h"
#include "platform/forms.h"

// The table of hotkeys and its registration. All of this is for the thread of the windows.
namespace core {

// Without the keyboard hook the whole feature is off. `load_hotkeys` finds out.
inline bool KEYBOARD_AVAILABLE = true;

// From action id to hotkey text, in the order of entry. It converts to the `Json` that the settings hold.
using HotkeyTable = nlohmann::ordered_map<std::string, std::string>;
inline HotkeyTable HOTKEY_CONFIG;

inline constexpr const char* HOTKEYS_SETTING = "hotkeys";

// For the program's entry: sets the two globals and prints whether hotkeys are on. Registers nothing yet.
// A stored value that is no map of texts counts as empty.
void load_hotkeys();

// Replaces all registrations by those of `HOTKEY_CONFIG`; every hot swap, also one that is running, now reports to
// `window`. A hotkey that cannot be registered is printed and skipped.
void update_hotkey_listener(const platform::forms::Poster& window = {});

// For the program's end: removes the hotkeys and waits until a hot swap that is running has finished.
void stop_hotkey_listener();

}  // namespace core
