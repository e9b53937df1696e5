#include "platform/keyboard.h"

#include <future>
#include <stdexcept>

#include "tests/simulated/machine_test.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Texts = std::vector<std::string>;

TEST(KeyCombination, ReadsBackTheTextOfEveryKey) {
    for (int code = 0; code < 256; ++code) {
        const KeyCombination combination{static_cast<Modifiers>(code % 16), static_cast<KeyCode>(code)};
        if (can_end_combination(combination.key)) {
            EXPECT_EQ(parse_combination(combination_text(combination)), combination) << code;
        }
    }
}

TEST(KeyCombination, TakesAnyCaseAndOrderAndRejectsWhatCannotBePressed) {
    EXPECT_EQ(parse_combination("ctrl+alt+1"), (KeyCombination{CTRL_KEY | ALT_KEY, '1'}));
    EXPECT_EQ(parse_combination("F9"), (KeyCombination{0, 0x78}));
    EXPECT_EQ(combination_text(parse_combination(" Num 5 + WIN+shift + Ctrl")), "ctrl+shift+win+num 5");
    for (const auto* const text : {"", "+", "ctrl+", "ctrl+alt", "a+b", "f25", "hyper+a", "key 160", "key 256"}) {
        EXPECT_THROW(parse_combination(text), std::invalid_argument) << text;
    }
}

class Hotkeys : public simulated::MachineTest {
protected:
    void bind(const Texts& hotkeys) {
        for (const auto& hotkey : hotkeys) {
            listener.add(hotkey, [this, hotkey] { fired_.add(hotkey); });
        }
    }

    // Callbacks keep their order, so all earlier ones have run once that of a further press has.
    Texts fired() {
        const auto done = std::make_shared<std::promise<void>>();
        const auto marker = "f" + std::to_string(next_marker_--);
        listener.add(marker, [done] { done->set_value(); });
        keyboard.press(marker);
        EXPECT_EQ(done->get_future().wait_for(std::chrono::minutes(1)), std::future_status::ready);
        return fired_.take();
    }

    simulated::Keyboard& keyboard = machine.keyboard;

private:
    simulated::Journal<std::string> fired_;
    int next_marker_ = 24;

protected:
    HotkeyListener listener;
};

TEST_F(Hotkeys, APressFiresTheHotkeyThatFitsItBest) {
    bind({"ctrl+alt+1", "f9", "shift+f9", "f4", "f4"});
    const std::vector<std::pair<std::string, Texts>> cases{
        {"ctrl+alt+1", {"ctrl+alt+1"}},
        {"right alt+right ctrl+1", {"ctrl+alt+1"}},
        {"w+a+space+shift+ctrl+alt+1", {"ctrl+alt+1"}},
        {"ctrl+1", {}},
        {"1+ctrl+alt", {}},
        {"ctrl+alt+num 1", {}},
        {"ctrl+w+f9", {"f9"}},
        {"ctrl+shift+f9", {"shift+f9"}},
        {"alt+f4", {}},
        {"win+f4", {}},
        {"f4", {"f4", "f4"}},
    };
    for (const auto& [keys, expected] : cases) {
        keyboard.press(keys);
        EXPECT_EQ(fired(), expected) << keys;
    }
}

TEST_F(Hotkeys, HoldingFiresOnce) {
    bind({"f9"});
    for (const bool swallowed : {false, true}) {
        keyboard.swallowed = swallowed;
        for (int repetition = 0; repetition < 5; ++repetition) {
            keyboard.push("f9");
            keyboard.press("w");
            machine.elapsed_ms += 1000;
        }
        keyboard.release("f9");
        EXPECT_THAT(fired(), ElementsAre("f9")) << swallowed;
    }
    keyboard.press("f9");
    keyboard.press("f9");
    EXPECT_THAT(fired(), ElementsAre("f9", "f9"));
}

TEST_F(Hotkeys, KeysReleasedOnTheLockScreenDoNotStayDown) {
    bind({"ctrl+alt+1", "1"});
    const auto keys = {"ctrl", "alt", "1"};
    for (const auto* const key : keys) {
        keyboard.push(key);
    }
    keyboard.locked = true;
    for (const auto* const key : keys) {
        keyboard.release(key);
    }
    machine.elapsed_ms += 5000;
    keyboard.locked = false;

    keyboard.press("1");
    EXPECT_THAT(fired(), ElementsAre("ctrl+alt+1", "1"));
}

TEST_F(Hotkeys, AnErrorInACallbackStopsNothing) {
    listener.add("f9", [] { throw std::runtime_error("broken"); });
    bind({"f9"});
    keyboard.press("f9");
    EXPECT_THAT(fired(), ElementsAre("f9"));
    EXPECT_THAT(machine.printed.all(), ElementsAre(HasSubstr("broken")));
}

TEST_F(Hotkeys, ACaptureSkipsModifiersAndTheKeyThatStartedIt) {
    keyboard.push("enter");
    auto captured = std::async(std::launch::async, read_hotkey, std::stop_token());
    keyboard.await_hook_count(1);
    keyboard.push("enter");
    keyboard.release("enter");
    keyboard.press("shift");
    keyboard.press("alt+right ctrl+k");
    keyboard.press("x");

    EXPECT_EQ(captured.get(), "ctrl+alt+k");
    EXPECT_EQ(keyboard.hook_count(), 0U);
}

}  // namespace
}  // namespace platform
