/*
 * Tests the forms library on real Win32 windows: a test opens a window through the library, finds
 * its controls by class and caption, and posts or sends messages to them. Reading blocks, so
 * `read_after` reads on a second thread while the test's own thread plays the user. A window
 * between two reads is busy and drops most input, so the tests wait for the right state before
 * they act. Where no read is pending, `settle` tells when the posted input has been handled.
 */
#include "platform/forms.h"

#include <windows.h>

#include <commctrl.h>

#include <array>
#include <future>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/windows/unicode.h"

// The tests run as the program, and play the user by posting input to the real controls.
namespace platform::forms {
namespace {

using namespace std::chrono_literals;

// Returns only when the condition holds; after two minutes it ends the whole process. Callers may
// therefore rely on the condition without checking it again.
template <typename Condition>
void wait_until(Condition holds) {
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "gave up waiting";
            std::_Exit(EXIT_FAILURE);  // a pending read cannot be abandoned
        }
        std::this_thread::sleep_for(10ms);
    }
}

bool is_shown(const char* title) {
    // A title that no window has gives a null handle, which counts as not shown.
    return IsWindowVisible(FindWindowW(nullptr, to_utf16(title).c_str())) != FALSE;
}

std::string text_of(HWND control) {
    std::wstring text(1000, L'\0');
    // The call returns the length without the terminator, so this cuts off the unused rest. Text
    // beyond 999 characters would be lost.
    text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return to_utf8(text);
}

// A window as its user sees it.
class Seen {
public:
    explicit Seen(const char* title) {
        // The window may be opened by another thread, as the question in OnlyYesIsAYes is, so it
        // need not be there yet.
        wait_until([&] { return is_shown(title); });
        frame = FindWindowW(nullptr, to_utf16(title).c_str());
    }

    // Searches the children of the frame's first child, not of the frame itself. Without a text it
    // returns the first control of that class.
    [[nodiscard]] HWND control(const wchar_t* kind, const wchar_t* text = nullptr) const {
        return FindWindowExW(GetWindow(frame, GW_CHILD), nullptr, kind, text);
    }

    // Pretends that the mouse moves over the client area. A nonzero answer means that the window
    // dealt with the cursor itself, which the tests take as the sign of being busy.
    [[nodiscard]] bool is_busy() const {
        return SendMessageW(frame, WM_SETCURSOR, reinterpret_cast<WPARAM>(frame), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)) !=
               0;
    }

    // The caption is the control's raw text, in which an ampersand is doubled: the button "Save &
    // quit" is found as "Save && quit".
    void press_space_on(const wchar_t* caption) const {
        PostMessageW(control(WC_BUTTONW, caption), WM_KEYDOWN, VK_SPACE, 0);
        PostMessageW(control(WC_BUTTONW, caption), WM_KEYUP, VK_SPACE, 0);
    }

    void type(std::wstring_view text) const {
        for (const auto character : text) {
            PostMessageW(control(WC_EDITW), WM_CHAR, character, 0);
        }
    }

    // Presses a key on the keyboard itself.
    void strike(BYTE key) const {
        // Simulated keys go to whichever window is in the foreground, so striking earlier could
        // reach another one.
        wait_until([&] { return GetForegroundWindow() == frame; });
        keybd_event(key, 0, 0, 0);
        keybd_event(key, 0, KEYEVENTF_KEYUP, 0);
    }

    // Returns once all that was posted before has been dealt with.
    void settle() const {
        // The slider's line size serves as the mark. If it is 1, a message that sets it to 2 is
        // queued behind the earlier input, and reading 2 shows that the queue has been worked
        // through up to there. The window must therefore have a slider.
        auto* const slider = control(TRACKBAR_CLASSW);
        const auto mark = SendMessageW(slider, TBM_GETLINESIZE, 0, 0) + 1;
        PostMessageW(slider, TBM_SETLINESIZE, 0, mark);
        wait_until([&] { return SendMessageW(slider, TBM_GETLINESIZE, 0, 0) == mark; });
    }

    HWND frame;
};

template <typename Result>
Result outcome(std::future<Result> pending) {
    // Polls instead of calling `get` at once, so that a read which never ends meets the time
    // limit. An exception from the other thread is rethrown by `get`.
    wait_until([&] { return pending.wait_for(0s) == std::future_status::ready; });
    return pending.get();
}

// An event that is already there.
Event read_now(Window& window) {
    return outcome(std::async(std::launch::async, [&] { return window.read(); }));
}

// The event that comes of what the user does once the window takes input.
template <typename Action>
Event read_after(Window& window, const Seen& seen, Action act) {
    // The order matters. Unless the window is busy first, the second wait could pass on a state
    // from before the new read, and the input could arrive too early and be dropped.
    wait_until([&] { return seen.is_busy(); });
    auto event = std::async(std::launch::async, [&] { return window.read(); });
    wait_until([&] { return !seen.is_busy(); });
    act();
    return outcome(std::move(event));
}

// Members are built in the order of declaration, so the window has to stand before `seen`, whose
// constructor waits for it.
class FormsTest : public testing::Test {
protected:
    Window window{{.title = "主視窗"},
                  {
                      {Input{.key = "-NAME-", .raises_event = true}, CheckBox{.caption = "Tick", .key = "-TICK-"}},
                      {ComboBox{.key = "-PICK-", .entries = {"a", "b"}, .chosen = "gone"}},
                      {Slider{.key = "-LEVEL-", .position = 30, .raises_event = true}},
                      {TextPane{.key = "-LOG-", .text = "一\n二", .raises_event = true}},
                      {ListBox{.key = "-LIST-", .entries = {"x"}}},
                      {Button{.caption = "Apply", .key = "-APPLY-"}, Button{.caption = "Save & quit"}},
                  }};
    Seen seen{"主視窗"};
};

// The slider and the text pane raise events, yet the changes that the program makes to them must
// not: the first event read is the button's. That button has no key, so its caption is the key.
// The chosen "gone" is reported although it is not among the entries.
TEST_F(FormsTest, AnEventBringsWhatTheUserAndTheProgramEntered) {
    window.set_position("-LEVEL-", 70);
    window.set_text("-LOG-", "三\n四");

    const auto event = read_after(window, seen, [&] {
        seen.press_space_on(L"Tick");
        seen.press_space_on(L"Save && quit");
    });

    EXPECT_EQ(event.key, "Save & quit");
    EXPECT_EQ(event.values, (Values{{"-NAME-", ""},
                                    {"-TICK-", true},
                                    {"-PICK-", "gone"},
                                    {"-LEVEL-", 70},
                                    {"-LOG-", "三\n四"},
                                    {"-LIST-", ""}}));
    EXPECT_THROW(window.set_position("-LOG-", 1), std::logic_error);
}

TEST_F(FormsTest, ABusyWindowDropsInputButKeepsItsCloseWithTheValuesOfTheRead) {
    // Once this read has returned nobody is reading, so the window is busy for the input that
    // follows.
    ASSERT_EQ(read_after(window, seen, [&] { seen.press_space_on(L"Apply"); }).key, "-APPLY-");
    seen.press_space_on(L"Apply");
    seen.press_space_on(L"Tick");
    seen.type(L"lost");
    PostMessageW(seen.frame, WM_CLOSE, 0, 0);
    seen.settle();
    // Being busy must not be brought about by disabling the frame.
    EXPECT_TRUE(IsWindowEnabled(seen.frame));
    // Picks "b" after the close has been queued. Finding it in the event shows that values are
    // gathered at the read, not at the close.
    SendMessageW(seen.control(WC_COMBOBOXW), CB_SETCURSEL, 1, 0);

    const auto event = read_now(window);
    EXPECT_EQ(event.key, WINDOW_CLOSED);
    EXPECT_EQ(event.values.text("-PICK-"), "b");
    EXPECT_EQ(event.values.text("-NAME-"), "");
    EXPECT_FALSE(event.values.flag("-TICK-"));
}

TEST_F(FormsTest, ABusyWindowTakesAltF4AndClosesOnce) {
    ASSERT_EQ(read_after(window, seen, [&] { seen.press_space_on(L"Apply"); }).key, "-APPLY-");
    // Bit 29 of the message's parameter says that Alt is held down.
    constexpr LPARAM ALT_IS_DOWN = 1 << 29;
    PostMessageW(seen.frame, WM_SYSKEYDOWN, VK_F4, ALT_IS_DOWN);
    PostMessageW(seen.frame, WM_SYSKEYDOWN, VK_F4, ALT_IS_DOWN);
    // Alt+F4 closes by a message of its own, which comes after the first mark.
    seen.settle();
    seen.settle();

    EXPECT_EQ(read_now(window).key, WINDOW_CLOSED);
    // If the second Alt+F4 had queued another close, that would be read before this event.
    window.poster()("-LATER-", "");
    EXPECT_EQ(read_now(window).key, "-LATER-");
}

// A read that ended with a keystroke leaves typing possible, whereas after a button press the
// typed text is dropped, as the test of the busy window shows.
TEST_F(FormsTest, TypingGoesOnWhileTheProgramAnswersAKeystroke) {
    ASSERT_EQ(read_after(window, seen, [&] { seen.type(L"j"); }).key, "-NAME-");
    wait_until([&] { return seen.is_busy(); });
    seen.type(L"ava");
    seen.settle();
    window.poster()("-LATER-", "");

    // The three further letters give a single event with the whole text: the next read already
    // brings "-LATER-".
    EXPECT_EQ(window.read().values.text("-NAME-"), "java");
    EXPECT_EQ(window.read().key, "-LATER-");
}

TEST_F(FormsTest, AnotherThreadPostsEvenAfterTheWindowHasClosed) {
    const auto post = window.poster();
    const auto event = read_after(window, seen, [&] { post("-KEY-", "ctrl+1"); });
    EXPECT_EQ(event.key, "-KEY-");
    EXPECT_EQ(event.posted, "ctrl+1");

    window.close();
    // The posting function must stay callable once its window has closed; the event simply has no
    // reader.
    post("-KEY-", "too late");
    wait_until([&] { return IsWindow(seen.frame) == FALSE; });
}

TEST_F(FormsTest, ADialogHoldsItsOwnerAndAnswersEnterAndEscape) {
    Window dialog({.title = "Dialog", .modal = true},
                  {{Input{.key = "-PING-"}}, {Button{.caption = "Go", .is_default = true}}});
    const Seen seen_dialog("Dialog");
    EXPECT_FALSE(IsWindowEnabled(seen.frame));
    // A dialog that fits its contents must show no scroll bars.
    EXPECT_EQ(GetWindowLongPtrW(GetWindow(seen_dialog.frame, GW_CHILD), GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL), 0);

    // Enter presses the default button, though no test code gives that button the focus.
    EXPECT_EQ(read_after(dialog, seen_dialog, [&] { seen_dialog.strike(VK_RETURN); }).key, "Go");
    EXPECT_EQ(read_after(dialog, seen_dialog, [&] { seen_dialog.strike(VK_ESCAPE); }).key, WINDOW_CLOSED);

    dialog.close();
    EXPECT_TRUE(IsWindowEnabled(seen.frame));
}

TEST_F(FormsTest, OnlyYesIsAYes) {
    const auto answer = [](const std::function<void(const Seen&)>& act) {
        // The popup blocks until it is answered, so it runs on a thread of its own.
        auto said_yes = std::async(std::launch::async, [] { return popup_yes_no({"Sure?"}); });
        const Seen question("Sure?");
        // Repeats the act every 50 ms until there is an answer, so that input which comes too
        // early for the question does no harm.
        wait_until([&] {
            act(question);
            return said_yes.wait_for(50ms) == std::future_status::ready;
        });
        // The next question has the same title, and its lookup must not find this window.
        wait_until([&] { return IsWindow(question.frame) == FALSE; });
        return said_yes.get();
    };
    const auto press = [](const wchar_t* caption) {
        return [=](const Seen& question) { PostMessageW(question.control(WC_BUTTONW, caption), BM_CLICK, 0, 0); };
    };

    EXPECT_TRUE(answer(press(L"是")));
    EXPECT_FALSE(answer(press(L"否")));
    EXPECT_FALSE(answer([](const Seen& question) { PostMessageW(question.frame, WM_CLOSE, 0, 0); }));
}

TEST_F(FormsTest, ANoteClosesByItselfOrWithItsWindow) {
    popup_auto_close({"", "Waited for"}, 50ms, Wait::until_closed);
    EXPECT_FALSE(is_shown("Waited for"));

    popup_auto_close({"Brief"}, 50ms, Wait::no);
    wait_until([] { return !is_shown("Brief"); });

    // An hour is far longer than the test, so only closing the window can end this note. The check
    // after `close` does not wait, so the note must be gone when `close` returns.
    popup_auto_close({"Lasting"}, 1h, Wait::no);
    EXPECT_TRUE(is_shown("Lasting"));
    window.close();
    EXPECT_FALSE(is_shown("Lasting"));
}

TEST_F(FormsTest, AStrayQuitMessageFreezesNothing) {
    // WM_QUIT would end an ordinary message loop. Here the window's thread must go on handling
    // messages, which `settle` and the press then need.
    PostThreadMessageW(GetWindowThreadProcessId(seen.frame, nullptr), WM_QUIT, 0, 0);
    seen.settle();
    EXPECT_EQ(read_after(window, seen, [&] { seen.press_space_on(L"Apply"); }).key, "-APPLY-");
}

TEST_F(FormsTest, PaintingLeavesAControlsDeviceContextAsItWas) {
    auto* const dc = CreateCompatibleDC(nullptr);
    const auto tools = [&] {
        return std::array{GetCurrentObject(dc, OBJ_PEN), GetCurrentObject(dc, OBJ_BRUSH),
                          GetCurrentObject(dc, OBJ_FONT)};
    };
    const auto before = tools();
    auto* const box = seen.control(WC_BUTTONW, L"Tick");
    const auto id = static_cast<UINT_PTR>(GetDlgCtrlID(box));
    // Builds the notification that a button sends to its parent before it is painted, but with the
    // test's own device context, whose pen, brush and font can be compared afterwards.
    NMCUSTOMDRAW draw{.hdr = {box, id, static_cast<UINT>(NM_CUSTOMDRAW)}, .dwDrawStage = CDDS_PREPAINT, .hdc = dc};

    EXPECT_EQ(SendMessageW(GetParent(box), WM_NOTIFY, id, reinterpret_cast<LPARAM>(&draw)), CDRF_SKIPDEFAULT);
    EXPECT_EQ(tools(), before);
    DeleteDC(dc);
}

TEST(Forms, WhatIsTooLargeForTheScreenScrollsToTheFocus) {
    Layout layout{{Button{.caption = "First"}}};
    // Two hundred rows make the layout taller than the screen, so "Last" starts out of sight.
    layout.insert(layout.end(), 200, {Text{.text = "row"}});
    layout.push_back({Button{.caption = "Last"}});
    Window window({.title = "Tall"}, layout);
    const Seen seen("Tall");
    const auto is_on_screen = [](HWND control) {
        RECT area{};
        GetWindowRect(control, &area);
        return area.top >= 0 && area.bottom <= GetSystemMetrics(SM_CYSCREEN);
    };
    EXPECT_TRUE(is_on_screen(seen.frame));
    EXPECT_FALSE(is_on_screen(seen.control(WC_BUTTONW, L"Last")));

    const auto event = read_after(window, seen, [&] {
        // Texts take no focus, so one Tab leads from "First" to "Last", and the window has to
        // scroll there.
        seen.strike(VK_TAB);
        seen.strike(VK_RETURN);
    });

    EXPECT_EQ(event.key, "Last");
    EXPECT_TRUE(is_on_screen(seen.control(WC_BUTTONW, L"Last")));
}

TEST(Forms, ALongTextWithoutBlanksIsWrappedWhole) {
    std::string text;
    // Forty times five characters make 200 without a blank to break at.
    for (int count = 0; count < 40; ++count) {
        text += "連線穩定性";
    }
    const Window window({.title = "Wrapped"}, {{Text{.text = text, .wraps = true}}});

    auto shown = text_of(Seen("Wrapped").control(WC_STATICW));
    // `erase` returns how many line breaks it removed. More than one means at least three lines,
    // and what remains must equal the original, so wrapping loses nothing.
    EXPECT_GT(std::erase(shown, '\n'), 1U);
    EXPECT_EQ(shown, text);
}

}  // namespace
}  // namespace platform::forms

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    return platform::forms::run([] { return RUN_ALL_TESTS(); },
                                [] {
                                    // OnlyYesIsAYes looks for its buttons by the second and third
                                    // of these captions, so they must be changed together.
                                    return platform::forms::PopupCaptions{"確定", "是", "否"};
                                });
}
