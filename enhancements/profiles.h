#pragma once

#include <string>

#include "core/operations/operation.h"

// The enhanced profiles. Each finds and sets the adapter's MTU, then runs its own steps and after them the shared
// system steps, whose values stand where both write the same one. It gives a line for each step that failed, then the
// MTU log with "[MTU] " before each line: a result that is not empty need not mean a failure.
namespace enhancements {

// Sends at once and delays acknowledgements a little, for a steady ping and some knock-back delay.
[[nodiscard]] core::errors apply_profile_recommended_v2(const std::string& guid);

// Sends and acknowledges at once.
[[nodiscard]] core::errors apply_profile_low_latency_v2(const std::string& guid);

// For a lossy or distant line: patient retransmission, with buffering and offloads left on.
[[nodiscard]] core::errors apply_profile_stability_v2(const std::string& guid);

// Keeps Nagle's algorithm on and delays acknowledgements the most, for the longest knock-back delay.
[[nodiscard]] core::errors apply_profile_kb_delay_v2(const std::string& guid);

}  // namespace enhancements
