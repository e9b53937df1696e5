#pragma once

#include <string>
#include <string_view>

#include "core/operations/operation.h"

// The custom plan: settings worked out from the quality of the line and from what the player wants.
namespace core {

enum class Goal { low_latency, hitreg_priority, stability, kb_delay, balanced };

// The texts are the enumerators' names. Letter case counts, and any other text is `Goal::balanced`.
Goal goal_from_text(std::string_view text);

// Builds the plan, labelled in the current language, and applies nothing. A ping below 1 counts as 1, a negative jitter
// or loss as 0. Throws `std::invalid_argument` for a measurement that is not finite.
operations generate_dynamic_profile(const std::string& guid, double ping_ms, double jitter_ms, double loss_pct,
                                    Goal goal);

}  // namespace core
