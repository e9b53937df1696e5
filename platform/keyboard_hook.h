#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "platform/key_combination.h"

// The system's side of keyboard.h: every key that goes down or up, whichever program has the focus.
namespace platform {

struct KeyEvent {
    KeyCode key = 0;
    bool down = false;  // also each repetition of a key that is held
    // These two are what the system knew just before the event, so they take in the events that no hook saw.
    bool was_down = false;
    Modifiers modifiers = 0;
    std::chrono::steady_clock::time_point time;
};

// False for a process that is cut off from the user's keyboard, as a service is.
bool keyboard_hook_available();

// Watches from its construction until `remove` or its destruction, and lets every key through.
class KeyboardHook {
public:
    // Called for one event at a time, on the hook's thread. The key waits for it, so it must return at once.
    using Handler = std::function<void(const KeyEvent&)>;

    // Throws `Error` when the system refuses.
    explicit KeyboardHook(Handler handler);
    ~KeyboardHook();
    KeyboardHook(const KeyboardHook&) = delete;
    KeyboardHook& operator=(const KeyboardHook&) = delete;

    // Once only. Throws `Error` when the system had already dropped the hook; either way the handler is done with.
    void remove();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform
