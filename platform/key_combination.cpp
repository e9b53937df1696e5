#include "platform/key_combination.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/text.h"

namespace platform {
namespace {

struct ModifierName {
    Modifiers modifier;
    std::string_view name;
};

// In the order in which they are written.
constexpr std::array<ModifierName, 4> MODIFIER_NAMES{{
    {CTRL_KEY, "ctrl"},
    {ALT_KEY, "alt"},
    {SHIFT_KEY, "shift"},
    {WINDOWS_KEY, "win"},
}};

struct KeyName {
    KeyCode key;
    std::string_view name;
};

constexpr auto KEY_NAMES = std::to_array<KeyName>({
    {0x08, "backspace"},
    {0x09, "tab"},
    {0x0C, "clear"},
    {0x0D, "enter"},
    {0x13, "pause"},
    {0x14, "caps lock"},
    {0x1B, "esc"},
    {0x20, "space"},
    {0x21, "page up"},
    {0x22, "page down"},
    {0x23, "end"},
    {0x24, "home"},
    {0x25, "left"},
    {0x26, "up"},
    {0x27, "right"},
    {0x28, "down"},
    {0x2C, "print screen"},
    {0x2D, "insert"},
    {0x2E, "delete"},
    {0x5D, "menu"},
    {0x6A, "num *"},
    {0x6B, "num plus"},
    {0x6D, "num -"},
    {0x6E, "num ."},
    {0x6F, "num /"},
    {0x90, "num lock"},
    {0x91, "scroll lock"},
    {0xAD, "mute"},
    {0xAE, "volume down"},
    {0xAF, "volume up"},
    {0xB0, "next track"},
    {0xB1, "previous track"},
    {0xB2, "stop"},
    {0xB3, "play"},
    {0xBA, ";"},
    {0xBB, "="},
    {0xBC, ","},
    {0xBD, "-"},
    {0xBE, "."},
    {0xBF, "/"},
    {0xC0, "`"},
    {0xDB, "["},
    {0xDC, "\\"},
    {0xDD, "]"},
    {0xDE, "'"},
});

struct KeyRange {
    KeyCode first;
    KeyCode last;

    [[nodiscard]] constexpr bool holds(KeyCode key) const { return first <= key && key <= last; }
};

constexpr KeyRange DIGITS{'0', '9'};
constexpr KeyRange LETTERS{'A', 'Z'};
constexpr KeyRange NUMERIC_PAD{0x60, 0x69};
constexpr KeyRange FUNCTION_KEYS{0x70, 0x87};

constexpr std::array<KeyRange, 7> NO_ENDING_KEYS{{
    {0x00, 0x02},  // nothing, and two mouse buttons
    {0x04, 0x07},  // the other mouse buttons
    {0x10, 0x12},  // Shift, Ctrl and Alt
    {0x5B, 0x5C},  // the Windows keys
    {0xA0, 0xA5},  // Shift, Ctrl and Alt by side
    {0xE7, 0xE7},  // a character that a program typed
    {0xFF, 0xFF},  // filler that some keyboards send
}};

std::string key_name(KeyCode key) {
    if (DIGITS.holds(key) || LETTERS.holds(key)) {
        return to_lower(std::string(1, static_cast<char>(key)));
    }
    if (NUMERIC_PAD.holds(key)) {
        return fmt::format("num {}", key - NUMERIC_PAD.first);
    }
    if (FUNCTION_KEYS.holds(key)) {
        return fmt::format("f{}", key - FUNCTION_KEYS.first + 1);
    }
    const auto* const named = std::ranges::find(KEY_NAMES, key, &KeyName::key);
    return named == KEY_NAMES.end() ? fmt::format("key {}", key) : std::string(named->name);
}

KeyCode key_named(const std::string& name) {
    for (int code = 0; code <= std::numeric_limits<KeyCode>::max(); ++code) {
        const auto key = static_cast<KeyCode>(code);
        if (can_end_combination(key) && key_name(key) == name) {
            return key;
        }
    }
    throw std::invalid_argument("no key is named '" + name + "'");
}

}  // namespace

bool can_end_combination(KeyCode key) {
    return std::ranges::none_of(NO_ENDING_KEYS, [key](KeyRange range) { return range.holds(key); });
}

KeyCombination parse_combination(std::string_view text) {
    KeyCombination combination;
    int keys = 0;
    for (const auto& piece : split(to_lower(text), '+')) {
        const auto name = trim(piece);
        const auto* const named = std::ranges::find(MODIFIER_NAMES, name, &ModifierName::name);
        if (named != MODIFIER_NAMES.end()) {
            combination.modifiers |= named->modifier;
        } else {
            combination.key = key_named(name);
            ++keys;
        }
    }
    if (keys != 1) {
        throw std::invalid_argument("a hotkey needs exactly one key besides ctrl, alt, shift and win");
    }
    return combination;
}

std::string combination_text(KeyCombination combination) {
    std::string text;
    for (const auto& [modifier, name] : MODIFIER_NAMES) {
        if ((combination.modifiers & modifier) != 0) {
            text.append(name).append("+");
        }
    }
    return text + key_name(combination.key);
}

}  // namespace platform
