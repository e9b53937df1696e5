#include "platform/keyboard.h"

#include <windows.h>

#include <atomic>
#include <future>

#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr std::chrono::minutes PATIENCE{2};

// Returns when every hook has seen the key.
void send_key(WORD key, DWORD flags = 0) {
    INPUT input{.type = INPUT_KEYBOARD};
    input.ki = {.wVk = key, .dwFlags = flags};
    ASSERT_EQ(SendInput(1, &input, sizeof input), 1U);
}

void tap(WORD key) {
    send_key(key);
    send_key(key, KEYEVENTF_KEYUP);
}

TEST(RealKeyboard, AHeldHotkeyFiresOnceAndIsNotSwallowed) {
    ASSERT_TRUE(keyboard_hook_available());
    std::atomic<int> fired = 0;
    std::promise<void> finished;
    HotkeyListener listener;
    listener.add("ctrl+alt+1", [&] { ++fired; });
    listener.add("f9", [&] { finished.set_value(); });

    tap('1');
    send_key('W');
    send_key(VK_RCONTROL, KEYEVENTF_EXTENDEDKEY);
    send_key(VK_LMENU);
    for (int repetition = 0; repetition < 5; ++repetition) {
        send_key('1');
    }
    // The system does not record a key that a hook has swallowed.
    EXPECT_LT(GetAsyncKeyState('1'), 0);
    send_key('1', KEYEVENTF_KEYUP);
    tap('1');
    send_key(VK_LMENU, KEYEVENTF_KEYUP);
    tap(VK_F9);

    ASSERT_EQ(finished.get_future().wait_for(PATIENCE), std::future_status::ready);
    EXPECT_EQ(fired, 2);
    EXPECT_NO_THROW(listener.remove_all());
}

}  // namespace
}  // namespace platform
