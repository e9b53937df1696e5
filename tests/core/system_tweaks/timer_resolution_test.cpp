#include "core/system_tweaks/timer_resolution.h"

#include <future>
#include <thread>

#include "platform/timer.h"
#include "tests/simulated/machine_test.h"

namespace core {
namespace {

using platform::PriorityClass;
using platform::Thread;
using platform::ThreadPriority;
using TimerResolution = simulated::MachineTest;

setter_result switched_on(const std::string& milliseconds) {
    return {true, "系統計時器解析度已設定為 " + milliseconds + "ms，並提升進程/執行緒優先級。"};
}

const setter_result SWITCHED_OFF{true, "系統計時器解析度與優先級已還原。"};

TEST_F(TimerResolution, OnlyAChangeOfStateActsAndOffPutsBackWhatWasThere) {
    constexpr PriorityClass BELOW_NORMAL{0x4000};
    auto& scheduler = machine.scheduler;
    scheduler.priority_class = BELOW_NORMAL;

    EXPECT_EQ(set_timer_resolution(true), switched_on("0.5"));
    EXPECT_EQ(set_timer_resolution(true, 1.0), (setter_result{true, "系統計時器解析度已啟用。"}));
    EXPECT_EQ(scheduler.timer_periods, 1);
    EXPECT_EQ(scheduler.timer_resolution, 5000);
    EXPECT_EQ(scheduler.priority_class, PriorityClass::high);

    EXPECT_EQ(set_timer_resolution(false), SWITCHED_OFF);
    EXPECT_EQ(set_timer_resolution(false), (setter_result{true, "系統計時器解析度已還原。"}));
    EXPECT_EQ(scheduler.timer_periods, 0);
    EXPECT_EQ(scheduler.timer_resolution, 0);
    EXPECT_EQ(scheduler.priority_class, BELOW_NORMAL);
}

TEST_F(TimerResolution, TheNumberIsShownAsGivenAndRequestedInWholeUnits) {
    struct Case {
        TimerMilliseconds given;
        std::string shown;
        int units;
    };
    for (const auto& row :
         std::vector<Case>{{1, "1", 10000}, {1.0, "1.0", 10000}, {0.55, "0.55", 5500}, {0.12345, "0.12345", 1234}}) {
        EXPECT_EQ(set_timer_resolution(true, row.given), switched_on(row.shown));
        EXPECT_EQ(machine.scheduler.timer_resolution, row.units);
        EXPECT_EQ(set_timer_resolution(false), SWITCHED_OFF);
    }
}

TEST_F(TimerResolution, GoesOnWithoutTheNativeCall) {
    machine.scheduler.has_native_timer = false;

    EXPECT_EQ(set_timer_resolution(true), switched_on("0.5"));
    EXPECT_EQ(machine.scheduler.priority_class, PriorityClass::high);
    EXPECT_EQ(set_timer_resolution(false), SWITCHED_OFF);
    EXPECT_EQ(machine.scheduler.timer_periods, 0);
    EXPECT_THAT(machine.printed.all(), testing::ElementsAre(testing::StartsWith("NtSetTimerResolution failed: ")));
}

TEST_F(TimerResolution, ThePriorityGoesBackOnTheThreadThatWasRaisedEvenAfterItsEnd) {
    constexpr ThreadPriority LOWEST{-2};
    const auto raise_a_thread = [&] {
        auto thread = Thread::current();
        thread.set_priority(LOWEST);
        EXPECT_TRUE(set_timer_resolution(true).success);
        return thread;
    };
    const auto raised = std::async(std::launch::async, raise_a_thread).get();
    EXPECT_EQ(raised.priority(), ThreadPriority::highest);

    EXPECT_EQ(set_timer_resolution(false), SWITCHED_OFF);
    EXPECT_EQ(raised.priority(), LOWEST);
    EXPECT_EQ(Thread::current().priority(), ThreadPriority::normal);
}

TEST_F(TimerResolution, ThreadsThatSwitchAtOnceLeaveNothingBehind) {
    std::vector<std::jthread> threads(4);
    for (auto& thread : threads) {
        thread = std::jthread([] {
            for (int i = 0; i < 2000; ++i) {
                EXPECT_TRUE(set_timer_resolution(i % 2 == 0).success);
            }
        });
    }
    threads.clear();

    EXPECT_EQ(machine.scheduler.timer_periods, 0);
    EXPECT_EQ(machine.scheduler.priority_class, PriorityClass::normal);
}

}  // namespace
}  // namespace core
