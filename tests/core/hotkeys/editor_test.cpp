#include "core/hotkeys/editor.h"

#include "core/hotkeys/listener.h"
#include "core/hotkeys/selected_adapter.h"
#include "core/startup/user_settings.h"
#include "tests/simulated/machine_test.h"

namespace core {
namespace {

using namespace platform::forms;
using namespace simulated;
using namespace testing;

constexpr const char* STABILITY = "Apply - Maximum Stability";
constexpr const char* KNOCKBACK = "Apply - Maximize Knockback";

class HotkeyEditor : public MachineTest {
protected:
    HotkeyEditor() { APP_LANG = Language::en_us; }

    void edit() { open_hotkey_window("#4E5D6C", "#01143B", main_window); }

    User& start_capture() {
        return user.press("-SET_KEY_BTN-").then([this](ShownWindow& shown) {
            EXPECT_TRUE(shown.element<Button>("-SET_KEY_BTN-").disabled);
            machine.keyboard.await_hook_count(1);
        });
    }

    User& capture(const char* keys) {
        return start_capture().then([this, keys](ShownWindow&) { machine.keyboard.press(keys); }).await_posted();
    }

    User& expect_captured_text(const char* text) {
        return user.then([text](ShownWindow& shown) {
            EXPECT_EQ(shown.element<Text>("-CAPTURED_KEY_TEXT-").text, text);
            const auto& button = shown.element<Button>("-SET_KEY_BTN-");
            EXPECT_EQ(button.caption, "點此設定按鍵");
            EXPECT_EQ(button.colours.background, "");
        });
    }

    Texts listed() { return user.window(1).element<ListBox>("-HOTKEY_LIST-").entries; }

    static std::string saved() { return dump_json(_load_user_settings()); }

    User& user = machine.user;
    Window main_window{{}, {}};
};

TEST_F(HotkeyEditor, AddsReplacesInPlaceSavesAndRegisters) {
    _save_user_settings({{"APP_LANG", "en-US"}});
    select_adapter({ETHERNET.guid, ETHERNET.description});
    capture("f1").press("-ADD_HOTKEY-");  // with no action chosen yet
    expect_captured_text("f1").set("-ACTION_COMBO-", STABILITY).press("-ADD_HOTKEY-");
    expect_captured_text("").set("-ACTION_COMBO-", KNOCKBACK).press("-ADD_HOTKEY-");
    capture("f2").press("-ADD_HOTKEY-");
    capture("alt+ctrl+k").set("-ACTION_COMBO-", STABILITY).press("-ADD_HOTKEY-").press("-SAVE_HOTKEYS-");
    edit();

    EXPECT_THAT(listed(),
                ElementsAre("'ctrl+alt+k' -> Apply - Maximum Stability", "'f2' -> Apply - Maximize Knockback"));
    EXPECT_EQ(saved(), R"({"APP_LANG":"en-US","hotkeys":{"profile_stability":"ctrl+alt+k","profile_kb_delay":"f2"}})");

    machine.keyboard.press("ctrl+alt+k");
    user.await_posted();
    EXPECT_EQ(main_window.read().key, "-HOTKEY_APPLIED-");
    EXPECT_THAT(machine.printed.all(), Contains(EndsWith("Profile: stability...")));
}

TEST_F(HotkeyEditor, RemovesOnlyTheSelectedProfileAndSavesWhenClosed) {
    HOTKEY_CONFIG = {{"profile_stability", "f9"}, {"profile_kb_delay", "f9"}, {"other", "f1"}};
    user.press("-REMOVE_HOTKEY-");
    user.set("-HOTKEY_LIST-", "'f1' -> other").press("-REMOVE_HOTKEY-");
    user.set("-HOTKEY_LIST-", "'f9' -> Apply - Maximize Knockback").press("-REMOVE_HOTKEY-").close();
    edit();

    EXPECT_THAT(listed(), ElementsAre("'f9' -> Apply - Maximum Stability", "'f1' -> other"));
    EXPECT_EQ(saved(), R"({"hotkeys":{"profile_stability":"f9","other":"f1"}})");
}

TEST_F(HotkeyEditor, AFailedCaptureForgetsTheEarlierOne) {
    capture("f1").then([this](ShownWindow&) { machine.keyboard.refuses_hooks = true; });
    user.press("-SET_KEY_BTN-").await_posted();
    expect_captured_text("捕獲失敗!").set("-ACTION_COMBO-", STABILITY).press("-ADD_HOTKEY-");
    edit();

    EXPECT_THAT(machine.printed.all(), Contains("按鍵捕獲失敗: Access is denied."));
    EXPECT_THAT(listed(), IsEmpty());
}

TEST_F(HotkeyEditor, ClosingEndsAPendingCapture) {
    start_capture().close();
    edit();

    EXPECT_EQ(machine.keyboard.hook_count(), 0U);
    EXPECT_EQ(saved(), R"({"hotkeys":{}})");
}

TEST_F(HotkeyEditor, OnlyShowsAnErrorWithoutTheHook) {
    KEYBOARD_AVAILABLE = false;
    edit();

    EXPECT_THAT(machine.popups.all(), ElementsAre(Field(&Popup::texts, ElementsAre("Hotkeys Unavailable", _))));
    EXPECT_THAT(user.windows, SizeIs(1));
    EXPECT_EQ(saved(), "{}");
}

}  // namespace
}  // namespace core
