#include "platform/keyboard_hook.h"

#include <windows.h>

#include <exception>
#include <future>
#include <utility>

#include "platform/clock.h"
#include "platform/windows/unique_handle.h"
#include "platform/windows/win32_error.h"

namespace platform {
namespace {

// Windows calls a low-level hook on the thread that installed it, and passes it nothing of its owner's.
thread_local const KeyboardHook::Handler* this_threads_handler = nullptr;

// Inside the hook, this does not yet reflect the event at hand.
bool is_down(int key) {
    return GetAsyncKeyState(key) < 0;
}

Modifiers held_modifiers() {
    const auto if_down = [](int key, Modifiers modifier) { return is_down(key) ? modifier : 0; };
    return if_down(VK_CONTROL, CTRL_KEY) | if_down(VK_MENU, ALT_KEY) | if_down(VK_SHIFT, SHIFT_KEY) |
           if_down(VK_LWIN, WINDOWS_KEY) | if_down(VK_RWIN, WINDOWS_KEY);
}

LRESULT CALLBACK on_key(int code, WPARAM message, LPARAM details) noexcept {
    if (code == HC_ACTION) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr)
        const auto key = static_cast<KeyCode>(reinterpret_cast<const KBDLLHOOKSTRUCT*>(details)->vkCode);
        (*this_threads_handler)({.key = key,
                                 .down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN,
                                 .was_down = is_down(key),
                                 .modifiers = held_modifiers(),
                                 .time = steady_now()});
    }
    return CallNextHookEx(nullptr, code, message, details);
}

// Gives `installed` the thread's id, or the refusal, and then serves the hook until WM_QUIT.
void run_hook(const KeyboardHook::Handler& handler, std::promise<DWORD> installed) {
    this_threads_handler = &handler;
    // Every key of the game waits for this thread, also while the game keeps all processors busy.
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL);
    // Makes the thread's message queue, so that a WM_QUIT cannot come too early.
    MSG message{};
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);

    Unique<HHOOK, UnhookWindowsHookEx> hook(SetWindowsHookExW(WH_KEYBOARD_LL, on_key, GetModuleHandleW(nullptr), 0));
    if (!hook) {
        installed.set_exception(std::make_exception_ptr(last_error()));
        return;
    }
    installed.set_value(GetCurrentThreadId());
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        DispatchMessageW(&message);
    }
    check(UnhookWindowsHookEx(hook.release()));
}

}  // namespace

bool keyboard_hook_available() {
    USEROBJECTFLAGS station{};
    return GetUserObjectInformationW(GetProcessWindowStation(), UOI_FLAGS, &station, sizeof station, nullptr) ==
               FALSE ||
           (station.dwFlags & WSF_VISIBLE) != 0;
}

struct KeyboardHook::State {
    std::future<void> thread;
    DWORD thread_id = 0;
};

KeyboardHook::KeyboardHook(Handler handler) : state_(std::make_unique<State>()) {
    std::promise<DWORD> installed;
    auto thread_id = installed.get_future();
    state_->thread = std::async(std::launch::async, run_hook, std::move(handler), std::move(installed));
    state_->thread_id = thread_id.get();
}

KeyboardHook::~KeyboardHook() {
    if (state_->thread.valid()) {
        PostThreadMessageW(state_->thread_id, WM_QUIT, 0, 0);
        state_->thread.wait();
    }
}

void KeyboardHook::remove() {
    PostThreadMessageW(state_->thread_id, WM_QUIT, 0, 0);
    state_->thread.get();
}

}  // namespace platform
