#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

#include "platform/windows/win32_error.h"

namespace platform {

template <auto release>
struct Releaser {
    template <typename Handle>
    void operator()(Handle handle) const noexcept {
        release(handle);
    }
};

// Owns anything pointer-like that one function gives back to the system: `Unique<HKEY, RegCloseKey>`.
template <typename Handle, auto release>
using Unique = std::unique_ptr<std::remove_pointer_t<Handle>, Releaser<release>>;

using UniqueHandle = Unique<HANDLE, CloseHandle>;

// Takes the result of a call that makes a kernel object. Throws `last_error()` for either of Windows' failure values.
inline UniqueHandle own_handle(HANDLE handle) {
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
        throw last_error();
    }
    return UniqueHandle(handle);
}

}  // namespace platform
