#pragma once

#include <windows.h>

#include "platform/error.h"

namespace platform {

// The error for a Win32 code, with the system's message in the user's language. A component that keeps its own
// messages, as WinHTTP does, is named in `module`.
Error win32_error(DWORD code, const wchar_t* module = nullptr);

// The error of the call that has just failed on this thread.
Error last_error();

// Throws `last_error()` when a call has answered FALSE.
void check(BOOL succeeded);

}  // namespace platform
