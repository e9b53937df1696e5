#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/key_combination.h"
#include "platform/keyboard_hook.h"

// Global hotkeys, in the notation of key_combination.h. Their keys still reach the program that has the focus.
namespace platform {

// Calls back once for each press of a hotkey, however long it is held. A player is seldom standing still, so other keys
// may be down meanwhile, Ctrl (sprint) and Shift (sneak) among them: Ctrl+F9 fires "f9" unless "ctrl+f9" is bound too.
// The keyboard is hooked only while there are hotkeys. One thread at a time may use a listener.
class HotkeyListener {
public:
    using Callback = std::function<void()>;

    HotkeyListener();
    // Waits for the callback that is running, and drops the presses that still wait for their turn.
    ~HotkeyListener();
    HotkeyListener(const HotkeyListener&) = delete;
    HotkeyListener& operator=(const HotkeyListener&) = delete;

    // Callbacks run one after the other, on a thread of the listener's; an error that one lets escape is printed.
    // Throws `std::invalid_argument` for a text that is no hotkey, and `Error` when the keyboard cannot be hooked.
    void add(std::string_view hotkey, Callback callback);

    // Waits for no callback. The hotkeys are gone also when it throws `Error`.
    void remove_all();

private:
    struct Binding {
        KeyCombination combination;
        Callback callback;
    };

    void queue_callbacks(KeyCombination pressed);
    std::optional<Callback> next_callback(const std::stop_token& stop);
    void run_callbacks(const std::stop_token& stop);

    std::mutex mutex_;  // for the two lists; the hook takes it, so it is never held for long
    std::vector<Binding> bindings_;
    std::deque<Callback> due_;
    std::condition_variable_any became_due_;
    std::jthread worker_;
    std::unique_ptr<KeyboardHook> hook_;
};

// Waits for the next combination that is pressed and gives its text, or nothing once `stop` is requested.
// Throws `Error` when the keyboard cannot be hooked.
std::optional<std::string> read_hotkey(const std::stop_token& stop);

}  // namespace platform
