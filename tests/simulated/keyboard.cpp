/*
 * Plays the user's keyboard and implements the platform's keyboard hook on top of it. A
 * `KeyboardHook` registers its handler with the current machine's `Keyboard`; each push or release
 * then builds an event and passes it to the handlers in order of installation. One mutex guards
 * the held keys and the list of hooks, and it stays locked while handlers run. A handler must
 * therefore not call back into the `Keyboard`.
 */
#include "tests/simulated/keyboard.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/text.h"
#include "tests/simulated/machine.h"

namespace simulated {
namespace {

using platform::KeyCode;

// Reached only when a hook never comes or goes, so it costs a passing test nothing.
constexpr std::chrono::seconds LONGEST_WAIT{60};

struct ModifierKeys {
    const char* name;
    platform::Modifiers modifier;
    KeyCode left;
    KeyCode right;
};

constexpr std::array<ModifierKeys, 4> MODIFIER_KEYS{{
    {"shift", platform::SHIFT_KEY, 0xA0, 0xA1},
    {"ctrl", platform::CTRL_KEY, 0xA2, 0xA3},
    {"alt", platform::ALT_KEY, 0xA4, 0xA5},
    {"win", platform::WINDOWS_KEY, 0x5B, 0x5C},
}};

// "ctrl" and "left ctrl" give 0xA2, "right ctrl" gives 0xA3; a name that ends in no modifier goes
// to the hotkey parser.
KeyCode key_named(std::string_view name) {
    for (const auto& keys : MODIFIER_KEYS) {
        if (name.ends_with(keys.name)) {
            return name.starts_with("right ") ? keys.right : keys.left;
        }
    }
    return platform::parse_combination(name).key;
}

}  // namespace

void Keyboard::push(std::string_view name) {
    send(name, true);
}

void Keyboard::release(std::string_view name) {
    send(name, false);
}

void Keyboard::press(std::string_view hotkey) {
    const auto names = platform::split(hotkey, '+');
    // Keys are released in the order they were pushed, so for "ctrl+1" the release of "1" comes
    // when ctrl is already up.
    for (const bool down : {true, false}) {
        for (const auto& name : names) {
            send(name, down);
        }
    }
}

void Keyboard::send(std::string_view name, bool down) {
    const std::scoped_lock lock(mutex_);
    const auto key = key_named(name);
    platform::KeyEvent event{.key = key, .down = down, .was_down = down_.contains(key), .time = platform::steady_now()};
    // The modifiers are those held before this event: pushing ctrl does not report ctrl, but
    // releasing it does. Either side counts.
    for (const auto& keys : MODIFIER_KEYS) {
        if (down_.contains(keys.left) || down_.contains(keys.right)) {
            event.modifiers |= keys.modifier;
        }
    }
    if (!locked) {
        for (const auto* const hook : hooks_) {
            (*hook)(event);
        }
    }
    // A swallowed push leaves the key up, so pushing it again does not count as a repeat. A locked
    // keyboard still tracks its keys.
    if (down && !swallowed) {
        down_.insert(key);
    } else {
        down_.erase(key);
    }
}

std::size_t Keyboard::hook_count() const {
    const std::scoped_lock lock(mutex_);
    return hooks_.size();
}

void Keyboard::await_hook_count(std::size_t count) const {
    std::unique_lock lock(mutex_);
    EXPECT_TRUE(hooks_changed_.wait_for(lock, LONGEST_WAIT, [&] { return hooks_.size() == count; }))
        << "The keyboard has " << hooks_.size() << " hooks, not " << count;
}

void Keyboard::install(const platform::KeyboardHook::Handler& handler) {
    const std::scoped_lock lock(mutex_);
    // Only the address is kept, and `remove` finds the hook by it. The handler must not move while
    // it is installed.
    hooks_.push_back(&handler);
    hooks_changed_.notify_all();
}

void Keyboard::remove(const platform::KeyboardHook::Handler& handler) {
    const std::scoped_lock lock(mutex_);
    std::erase(hooks_, &handler);
    hooks_changed_.notify_all();
}

}  // namespace simulated

namespace platform {

using simulated::machine;

bool keyboard_hook_available() {
    return machine().keyboard.available;
}

struct KeyboardHook::State {
    Handler handler;
};

// The handler lives on the heap, which keeps its address fixed. If this throws, nothing was
// installed and no destructor runs.
KeyboardHook::KeyboardHook(Handler handler) : state_(std::make_unique<State>(State{std::move(handler)})) {
    if (machine().keyboard.refuses_hooks) {
        throw simulated::access_denied_error();
    }
    machine().keyboard.install(state_->handler);
}

KeyboardHook::~KeyboardHook() {
    machine().keyboard.remove(state_->handler);
}

void KeyboardHook::remove() {
    // The hook is gone even if the call then throws, and the destructor's second removal finds
    // nothing to erase.
    machine().keyboard.remove(state_->handler);
    if (machine().keyboard.refuses_hooks) {
        throw simulated::access_denied_error();
    }
}

}  // namespace platform
