// list_controls TITLE: how a test script sees a window. Prints one line for each visible control, in tab order, with
// tabs between its class, its text, its tick or position, and the X and Y of its middle on the screen. Fails unless
// the window is there and waits for its user.

#include <windows.h>

#include <commctrl.h>

#include <array>
#include <cstdlib>
#include <string>

#include <fmt/format.h>

#include "platform/console.h"
#include "platform/environment.h"
#include "platform/text.h"
#include "platform/windows/forms/automation.h"
#include "platform/windows/unicode.h"

namespace {

using namespace platform;

HWND window_that_awaits_input(const std::wstring& title) {
    HWND window = nullptr;
    do {
        window = FindWindowExW(nullptr, window, nullptr, title.c_str());
    } while (window != nullptr && GetPropW(window, forms::AWAITS_INPUT) == nullptr);
    return window;
}

std::string class_of(HWND control) {
    std::array<wchar_t, MAX_PATH> name{};
    GetClassNameW(control, name.data(), name.size());
    return to_lower(to_utf8(name.data()));
}

// GetWindowText does not ask the controls of another process.
std::string text_of(HWND control) {
    std::wstring text(static_cast<std::size_t>(SendMessageW(control, WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
    SendMessageW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    return replace_all(join(split_words(to_utf8(text.c_str())), " "), "&&", "&");
}

LRESULT state_of(HWND control, const std::string& kind) {
    if (kind == "button") {
        return SendMessageW(control, BM_GETCHECK, 0, 0);
    }
    if (kind == "combobox") {
        return SendMessageW(control, CB_GETCURSEL, 0, 0);
    }
    return kind == TRACKBAR_CLASSA ? SendMessageW(control, TBM_GETPOS, 0, 0) : 0;
}

BOOL CALLBACK print_control(HWND control, LPARAM /*unused*/) {
    if (RECT area{}; IsWindowVisible(control) != FALSE && GetWindowRect(control, &area) != FALSE) {
        const auto kind = class_of(control);
        print_line(fmt::format("{}\t{}\t{}\t{}\t{}", kind, text_of(control), state_of(control, kind),
                               (area.left + area.right) / 2, (area.top + area.bottom) / 2));
    }
    return TRUE;
}

}  // namespace

int main() {
    SetProcessDPIAware();
    auto* const window = window_that_awaits_input(to_utf16(program_arguments().at(0)));
    if (window == nullptr) {
        return EXIT_FAILURE;
    }
    EnumChildWindows(window, print_control, 0);
    return EXIT_SUCCESS;
}
