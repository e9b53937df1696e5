// time_to_window PROGRAM: prints the seconds from starting it until its window is painted and takes input, and ends it.

#include <windows.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "platform/console.h"
#include "platform/environment.h"
#include "platform/windows/forms/automation.h"
#include "platform/windows/unicode.h"
#include "platform/windows/unique_handle.h"

namespace {

using namespace platform;
using Clock = std::chrono::steady_clock;

constexpr DWORD POLL_MS = 5;

HWND window_that_awaits_input(DWORD thread) {
    HWND found = nullptr;
    const auto look = [](HWND window, LPARAM result) -> BOOL {
        if (GetPropW(window, forms::AWAITS_INPUT) != nullptr) {
            *reinterpret_cast<HWND*>(result) = window;  // NOLINT(performance-no-int-to-ptr)
        }
        return TRUE;
    };
    EnumThreadWindows(thread, look, reinterpret_cast<LPARAM>(&found));
    return found;
}

}  // namespace

int main() {
    auto command = to_utf16(program_arguments().at(0));
    STARTUPINFOW startup{.cb = sizeof startup};
    PROCESS_INFORMATION child{};
    const auto start = Clock::now();
    check(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &child));
    const UniqueHandle process(child.hProcess);
    const UniqueHandle thread(child.hThread);

    HWND window = nullptr;
    while (window == nullptr) {
        if (WaitForSingleObject(process.get(), POLL_MS) != WAIT_TIMEOUT) {
            return EXIT_FAILURE;
        }
        window = window_that_awaits_input(child.dwThreadId);
    }
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    SendMessageW(window, WM_NULL, 0, 0);
    print_line(std::to_string(std::chrono::duration<double>(Clock::now() - start).count()));

    // Closed properly, the desktop program would save its status report and not ask netsh the next time.
    TerminateProcess(process.get(), EXIT_SUCCESS);
    WaitForSingleObject(process.get(), INFINITE);
    return EXIT_SUCCESS;
}
