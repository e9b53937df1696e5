#pragma once

#include <variant>

#include "core/operations/setter_result.h"

namespace core {

// Keeps how the caller wrote the number, since the message tells 1 from 1.0.
using TimerMilliseconds = std::variant<int, double>;

inline constexpr double DEFAULT_TIMER_RESOLUTION_MS = 0.5;

// Asks for a finer system timer and raises the priority of this process and of the calling thread, or gives all that
// back. While it is on, switching it on again changes nothing. Any thread may switch it off: the priority goes back on
// the thread that was raised. It ends with the process at the latest.
setter_result set_timer_resolution(bool enable, TimerMilliseconds resolution_ms = DEFAULT_TIMER_RESOLUTION_MS);

}  // namespace core
