/*
 * Sets how finely Windows' timer ticks and how the process and its threads are scheduled, and
 * counts the processors. There are two separate ways to a finer timer, one in whole milliseconds
 * and one through ntdll, and a request made by one is ended by its own counterpart with the same
 * value. Priorities that cannot be read come back as an empty optional.
 */
#include "platform/timer.h"

#include <windows.h>

#include <timeapi.h>

#include <algorithm>

#include "platform/windows/unique_handle.h"
#include "platform/windows/win32_error.h"

namespace platform {
namespace {

// The enumerators are cast to Windows' constants and back without a table, so their numbers must
// agree.
static_assert(static_cast<DWORD>(PriorityClass::normal) == NORMAL_PRIORITY_CLASS);
static_assert(static_cast<DWORD>(PriorityClass::high) == HIGH_PRIORITY_CLASS);
static_assert(static_cast<int>(ThreadPriority::normal) == THREAD_PRIORITY_NORMAL);
static_assert(static_cast<int>(ThreadPriority::highest) == THREAD_PRIORITY_HIGHEST);

// The count is passed on as it is, and the function takes units of 100 nanoseconds: 5000 asks for
// 0.5 ms.
void set_native_resolution(TimerUnits resolution, BOOLEAN request) {
    using NtSetTimerResolution = LONG(NTAPI*)(ULONG desired, BOOLEAN set, ULONG * current);
    const FARPROC address = GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtSetTimerResolution");
    if (address == nullptr) {
        throw last_error();
    }
    // The step through `void (*)()` keeps compilers from warning about a cast between unlike
    // function types.
    const auto set_resolution = reinterpret_cast<NtSetTimerResolution>(reinterpret_cast<void (*)()>(address));
    ULONG current = 0;
    set_resolution(static_cast<ULONG>(resolution.count()), request, &current);
}

}  // namespace

void begin_timer_period(std::chrono::milliseconds period) {
    timeBeginPeriod(static_cast<UINT>(period.count()));
}

void end_timer_period(std::chrono::milliseconds period) {
    timeEndPeriod(static_cast<UINT>(period.count()));
}

void request_timer_resolution(TimerUnits resolution) {
    set_native_resolution(resolution, TRUE);
}

void release_timer_resolution(TimerUnits resolution) {
    set_native_resolution(resolution, FALSE);
}

std::optional<PriorityClass> priority_class() {
    const DWORD priority = GetPriorityClass(GetCurrentProcess());
    return priority == 0 ? std::nullopt : std::optional(PriorityClass{priority});
}

void set_priority_class(PriorityClass priority) {
    SetPriorityClass(GetCurrentProcess(), static_cast<DWORD>(priority));
}

struct Thread::Handle {
    UniqueHandle thread;
};

// GetCurrentThread() means whichever thread uses it, and an id is given out again once its thread has ended. A real
// handle stays with the one thread.
Thread Thread::current() {
    // One right for `priority`, the other for `set_priority`.
    constexpr DWORD ACCESS = THREAD_QUERY_INFORMATION | THREAD_SET_INFORMATION;
    return Thread(std::make_shared<Handle>(Handle{own_handle(OpenThread(ACCESS, FALSE, GetCurrentThreadId()))}));
}

std::optional<ThreadPriority> Thread::priority() const {
    const int priority = GetThreadPriority(handle_->thread.get());
    return priority == THREAD_PRIORITY_ERROR_RETURN ? std::nullopt : std::optional(ThreadPriority{priority});
}

void Thread::set_priority(ThreadPriority priority) const {
    SetThreadPriority(handle_->thread.get(), static_cast<int>(priority));
}

int logical_processor_count() {
    // Counts across all processor groups, since a single group holds at most 64. The call gives 0
    // on failure, which becomes 1.
    return std::max(1, static_cast<int>(GetActiveProcessorCount(ALL_PROCESSOR_GROUPS)));
}

}  // namespace platform
