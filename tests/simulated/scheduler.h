#pragma once

#include <atomic>
#include <chrono>

#include "platform/timer.h"

namespace simulated {

// What the process has asked of the timer and the scheduler. A thread's priority is its own: see `platform::Thread`.
struct Scheduler {
    std::atomic<int> timer_periods = 0;                           // begun and not yet ended
    std::atomic<platform::TimerUnits::rep> timer_resolution = 0;  // 0 without a request
    std::atomic<platform::PriorityClass> priority_class = platform::PriorityClass::normal;
    bool has_native_timer = true;
    int logical_processors = 8;
};

}  // namespace simulated
