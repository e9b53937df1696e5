#pragma once

#include <string>

// Whether an extreme profile's values stand in the registry. What is missing or cannot be read makes the answer false.
namespace core {

// Stricter than `set_extreme_delay_profile`: it also wants a long "InitialRtt", a low clock rate for the games task and
// Nagle's algorithm left on for the program.
bool check_extreme_delay_profile(const std::string& guid, const std::string& app_name = "javaw.exe");

// One policy is enough, whether of `app_name` or of a Java launcher.
bool check_extreme_low_latency_profile(const std::string& guid, const std::string& app_name = "javaw.exe");

}  // namespace core
