#pragma once

#include <chrono>

// Time goes through here so that the simulated machine need not wait.
namespace platform {

void sleep_for(std::chrono::milliseconds duration);

std::chrono::steady_clock::time_point steady_now();

// The time since the start of 1970.
std::chrono::seconds unix_time();

}  // namespace platform
