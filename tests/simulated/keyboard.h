#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <set>
#include <string_view>
#include <vector>

#include "platform/keyboard_hook.h"

namespace simulated {

// The keys under the user's fingers, and the program's hooks on them. The hooks are called on the test's thread.
class Keyboard {
public:
    // A key is named as in a hotkey text, or "left ctrl", "right alt" and so on. Pushing one that is down repeats it.
    void push(std::string_view name);
    void release(std::string_view name);
    // Pushes the keys of a text such as "ctrl+alt+1" from left to right, and lets go of them.
    void press(std::string_view hotkey);

    [[nodiscard]] std::size_t hook_count() const;
    // For a hook that another thread is about to install.
    void await_hook_count(std::size_t count) const;

    bool available = true;
    bool locked = false;                      // as on the lock screen: no hook sees a key
    bool swallowed = false;                   // by a later hook, so that the system does not learn of a key
    std::atomic<bool> refuses_hooks = false;  // both to install and to remove them

    void install(const platform::KeyboardHook::Handler& handler);
    void remove(const platform::KeyboardHook::Handler& handler);

private:
    void send(std::string_view name, bool down);

    mutable std::mutex mutex_;
    mutable std::condition_variable hooks_changed_;
    std::vector<const platform::KeyboardHook::Handler*> hooks_;
    std::set<platform::KeyCode> down_;
};

}  // namespace simulated
