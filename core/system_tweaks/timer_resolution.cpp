/*
 * Switches a finer system timer and raised priorities on and off as one unit for the whole
 * process. `set_timer_resolution` takes the lock, compares the request with the flag and calls
 * `switch_on` or `switch_off` only when the state really changes. `switch_on` saves the priorities
 * it replaces and the thread it raised, and `switch_off` uses them to put everything back.
 */
#include "core/system_tweaks/timer_resolution.h"

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "platform/console.h"
#include "platform/error.h"
#include "platform/text.h"
#include "platform/timer.h"

namespace core {
namespace {

// Beginning and ending must name the same period, since Windows matches the two calls by it.
constexpr std::chrono::milliseconds TIMER_PERIOD{1};

// All of this is guarded by `state_lock`.
std::mutex state_lock;
bool TIMER_RESOLUTION_ENABLED = false;
std::optional<platform::PriorityClass> PREV_PROC_CLASS;
std::optional<platform::ThreadPriority> PREV_THREAD_PRIO;
// Kept because the thread that switches off may be another one than the thread that was raised.
std::optional<platform::Thread> raised_thread;

platform::TimerUnits timer_units(TimerMilliseconds resolution_ms) {
    // Counting milliseconds in a double keeps a fraction such as 0.5 until the cast to timer
    // units.
    const std::chrono::duration<double, std::milli> resolution(std::visit<double>(std::identity(), resolution_ms));
    return std::chrono::duration_cast<platform::TimerUnits>(resolution);
}

std::string as_written(TimerMilliseconds resolution_ms) {
    const auto text = std::visit([](auto number) { return fmt::to_string(number); }, resolution_ms);
    // A double whose text is digits only gets ".0" back: the int 1 gives "1", the double 1.0 gives
    // "1.0", and 0.5 stays as it is.
    return std::holds_alternative<double>(resolution_ms) && platform::is_digits(text) ? text + ".0" : text;
}

std::string switch_on(TimerMilliseconds resolution_ms) {
    // First, because it can fail, and a period once begun must be ended.
    const auto thread = platform::Thread::current();
    platform::begin_timer_period(TIMER_PERIOD);
    // A refused resolution is only printed. The period begun above remains in force and the
    // priorities are still raised.
    try {
        platform::request_timer_resolution(timer_units(resolution_ms));
    } catch (const platform::Error& error) {
        platform::print_line(std::string("NtSetTimerResolution failed: ") + error.what());
    }
    // Both must be read before the raise below, or the raised levels would be saved as the ones to
    // restore.
    PREV_PROC_CLASS = platform::priority_class();
    PREV_THREAD_PRIO = thread.priority();
    platform::set_priority_class(platform::PriorityClass::high);
    thread.set_priority(platform::ThreadPriority::highest);
    raised_thread = thread;
    TIMER_RESOLUTION_ENABLED = true;
    return fmt::format("系統計時器解析度已設定為 {}ms，並提升進程/執行緒優先級。", as_written(resolution_ms));
}

std::string switch_off(TimerMilliseconds resolution_ms) {
    try {
        platform::release_timer_resolution(timer_units(resolution_ms));
    } catch (const platform::Error&) {
        // Where the call cannot be reached, no request was made through it either.
    }
    platform::end_timer_period(TIMER_PERIOD);
    // `switch_on` fills `raised_thread` before it sets the flag, and this function runs only while
    // the flag is set, so `value()` finds a thread.
    raised_thread.value().set_priority(PREV_THREAD_PRIO.value_or(platform::ThreadPriority::normal));
    raised_thread.reset();
    platform::set_priority_class(PREV_PROC_CLASS.value_or(platform::PriorityClass::normal));
    TIMER_RESOLUTION_ENABLED = false;
    return "系統計時器解析度與優先級已還原。";
}

}  // namespace

setter_result set_timer_resolution(bool enable, TimerMilliseconds resolution_ms) {
    return guarded("設定系統計時器解析度失敗：", [&]() -> std::string {
        // Held through the whole switch, so two threads cannot both see the old flag and both act
        // on it.
        const std::scoped_lock lock(state_lock);
        // A second switch on would otherwise overwrite the saved priorities with the raised ones,
        // and a second switch off would find no thread.
        if (enable == TIMER_RESOLUTION_ENABLED) {
            return enable ? "系統計時器解析度已啟用。" : "系統計時器解析度已還原。";
        }
        return enable ? switch_on(resolution_ms) : switch_off(resolution_ms);
    });
}

}  // namespace core
