#include "platform/timer.h"

#include <windows.h>

#include <future>
#include <thread>

#include <gtest/gtest.h>

extern "C" LONG NTAPI NtSetTimerResolution(ULONG desired, BOOLEAN set, ULONG* current);

namespace platform {
namespace {

// Releasing succeeds only while the process holds a request, which is the one way to see it.
bool release_native_request() {
    ULONG current = 0;
    return NtSetTimerResolution(0, FALSE, &current) == 0;
}

TEST(Timer, ANativeRequestIsHeldUntilItIsReleased) {
    constexpr TimerUnits HALF_A_MILLISECOND{5000};
    request_timer_resolution(HALF_A_MILLISECOND);
    EXPECT_TRUE(release_native_request());

    request_timer_resolution(HALF_A_MILLISECOND);
    release_timer_resolution(HALF_A_MILLISECOND);
    EXPECT_FALSE(release_native_request());
}

TEST(Scheduling, ThePriorityClassIsSetAndReadBack) {
    set_priority_class(PriorityClass::high);
    EXPECT_EQ(GetPriorityClass(GetCurrentProcess()), DWORD{HIGH_PRIORITY_CLASS});
    EXPECT_EQ(priority_class(), PriorityClass::high);

    set_priority_class(PriorityClass::normal);
    EXPECT_EQ(priority_class(), PriorityClass::normal);
}

TEST(Scheduling, AThreadStaysTheSameOneWhoeverUsesItAndAfterItsEnd) {
    std::promise<Thread> started;
    std::promise<void> raised;
    int own_view = THREAD_PRIORITY_NORMAL;
    std::jthread worker([&] {
        started.set_value(Thread::current());
        raised.get_future().wait();
        own_view = GetThreadPriority(GetCurrentThread());
    });

    const auto thread = started.get_future().get();
    thread.set_priority(ThreadPriority::highest);
    EXPECT_EQ(thread.priority(), ThreadPriority::highest);
    raised.set_value();
    worker.join();
    EXPECT_EQ(own_view, THREAD_PRIORITY_HIGHEST);

    thread.set_priority(ThreadPriority{THREAD_PRIORITY_LOWEST});
    EXPECT_EQ(Thread::current().priority(), ThreadPriority::normal);
}

TEST(Scheduling, CountsAtLeastTheProcessorsOfThisGroup) {
    SYSTEM_INFO system{};
    GetSystemInfo(&system);
    EXPECT_GE(logical_processor_count(), static_cast<int>(system.dwNumberOfProcessors));
}

}  // namespace
}  // namespace platform
