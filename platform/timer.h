#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

// The system timer and the scheduling of this process. These are requests: one that the system turns down is no error,
// and all of them end with the process.
namespace platform {

// The multimedia timer. Each beginning needs an end with the same period.
void begin_timer_period(std::chrono::milliseconds period);
void end_timer_period(std::chrono::milliseconds period);

using TimerUnits = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// The native timer, which goes below a millisecond. A process has one request at a time. The call behind these is
// undocumented, so they throw `Error` on a system that lacks it.
void request_timer_resolution(TimerUnits resolution);
void release_timer_resolution(TimerUnits resolution);

// Windows' own numbers; one that is read may be none of those named here.
enum class PriorityClass : std::uint32_t { normal = 0x20, high = 0x80 };
enum class ThreadPriority : int { normal = 0, highest = 2 };

// Empty when the system does not tell.
std::optional<PriorityClass> priority_class();
void set_priority_class(PriorityClass priority);

// One thread of this process. Any thread may use it, also after the one it stands for has ended.
class Thread {
public:
    [[nodiscard]] static Thread current();

    [[nodiscard]] std::optional<ThreadPriority> priority() const;
    void set_priority(ThreadPriority priority) const;

private:
    struct Handle;

    explicit Thread(std::shared_ptr<Handle> handle) : handle_(std::move(handle)) {}

    std::shared_ptr<Handle> handle_;
};

// Over all processor groups; at least 1.
int logical_processor_count();

}  // namespace platform
