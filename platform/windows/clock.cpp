#include "platform/clock.h"

#include <thread>

namespace platform {

void sleep_for(std::chrono::milliseconds duration) {
    std::this_thread::sleep_for(duration);
}

std::chrono::steady_clock::time_point steady_now() {
    return std::chrono::steady_clock::now();
}

std::chrono::seconds unix_time() {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
}

}  // namespace platform
