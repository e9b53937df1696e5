/*
 * Answers the timer and priority calls from the simulated machine's scheduler record, where a test
 * can read them back. Timer periods are counted, so begin and end must pair up, while the native
 * resolution is one value that the latest request overwrites. A thread's priority stays out of
 * that record, in a handle of its own.
 */
#include "tests/simulated/scheduler.h"

#include "tests/simulated/machine.h"

namespace platform {
namespace {

simulated::Scheduler& scheduler() {
    return simulated::machine().scheduler;
}

void set_native_resolution(TimerUnits resolution) {
    if (!scheduler().has_native_timer) {
        throw not_found_error();
    }
    scheduler().timer_resolution = resolution.count();
}

}  // namespace

void begin_timer_period(std::chrono::milliseconds /*period*/) {
    ++scheduler().timer_periods;
}

void end_timer_period(std::chrono::milliseconds /*period*/) {
    --scheduler().timer_periods;
}

void request_timer_resolution(TimerUnits resolution) {
    set_native_resolution(resolution);
}

// Stores zero, the mark for no request, whatever was asked before.
void release_timer_resolution(TimerUnits /*resolution*/) {
    set_native_resolution(TimerUnits::zero());
}

std::optional<PriorityClass> priority_class() {
    return scheduler().priority_class.load();
}

void set_priority_class(PriorityClass priority) {
    scheduler().priority_class = priority;
}

struct Thread::Handle {
    std::atomic<ThreadPriority> priority = ThreadPriority::normal;
};

Thread Thread::current() {
    // Made on a thread's first call and shared afterwards, so later Thread objects see an earlier
    // change.
    thread_local const auto handle = std::make_shared<Handle>();
    return Thread(handle);
}

std::optional<ThreadPriority> Thread::priority() const {
    return handle_->priority.load();
}

void Thread::set_priority(ThreadPriority priority) const {
    handle_->priority = priority;
}

int logical_processor_count() {
    return scheduler().logical_processors;
}

}  // namespace platform
