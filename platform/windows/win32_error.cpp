/*
 * Turns Windows error codes into `Error` objects, each with a kind that code can test and a
 * message to show. `last_error` has to come straight after the call that failed, because a later
 * call may overwrite the code.
 */
#include "platform/windows/win32_error.h"

#include <array>

#include <fmt/core.h>

#include "platform/text.h"
#include "platform/windows/unicode.h"

namespace platform {
namespace {

Error::Kind kind_of(DWORD code) {
    switch (code) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return Error::Kind::not_found;
        case ERROR_ACCESS_DENIED:
        case ERROR_PRIVILEGE_NOT_HELD:
            return Error::Kind::access_denied;
        case ERROR_TIMEOUT:
        case WAIT_TIMEOUT:
        // Winsock's codes have numbers of their own among the system's, so one switch serves both.
        case WSAETIMEDOUT:
            return Error::Kind::timed_out;
        default:
            return Error::Kind::other;
    }
}

std::string message_of(DWORD code, const wchar_t* module) {
    const auto* const source = module != nullptr ? GetModuleHandleW(module) : nullptr;
    // Inserts such as %1 stay as they are, because there are no arguments to fill them. The width
    // mask leaves out the message's own line breaks. A module that is not loaded is passed over,
    // and the system's messages alone are searched.
    const DWORD flags = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK |
                        (source != nullptr ? FORMAT_MESSAGE_FROM_HMODULE : 0);
    std::array<wchar_t, 2048> text{};
    const DWORD length = FormatMessageW(flags, source, code, 0, text.data(), text.size(), nullptr);
    return length != 0 ? trim(to_utf8({text.data(), length})) : fmt::format("Windows error {}", code);
}

}  // namespace

Error win32_error(DWORD code, const wchar_t* module) {
    return {kind_of(code), message_of(code, module)};
}

Error last_error() {
    return win32_error(GetLastError());
}

void check(BOOL succeeded) {
    if (succeeded == FALSE) {
        throw last_error();
    }
}

Error not_found_error() {
    return win32_error(ERROR_FILE_NOT_FOUND);
}

}  // namespace platform
