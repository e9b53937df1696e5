#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The notation of hotkeys: modifiers and one other key, joined by "+", as in "ctrl+alt+1", "shift+num 5" or "f9".
namespace platform {

// Windows' virtual-key code.
using KeyCode = std::uint8_t;

// A set of the bits below. The left and the right key of a pair are the same modifier.
using Modifiers = unsigned;
inline constexpr Modifiers CTRL_KEY = 1U << 0U;
inline constexpr Modifiers ALT_KEY = 1U << 1U;
inline constexpr Modifiers SHIFT_KEY = 1U << 2U;
inline constexpr Modifiers WINDOWS_KEY = 1U << 3U;

struct KeyCombination {
    Modifiers modifiers = 0;
    KeyCode key = 0;

    bool operator==(const KeyCombination&) const = default;
};

// False for the modifiers, and for the codes that stand for no key of a keyboard.
bool can_end_combination(KeyCode key);

// Letter case, order and blanks around a name do not count. Throws `std::invalid_argument`, which says what is wrong.
KeyCombination parse_combination(std::string_view text);

// In lower case. Punctuation is named as on a US keyboard, and a key without a name by its code: "key 226".
std::string combination_text(KeyCombination combination);

}  // namespace platform
