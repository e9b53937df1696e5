#pragma once

#include <string>

#include "core/operations/setter_result.h"

// Global TCP settings that not every Windows offers. These setters never fail: a setting that is missing, refused or
// out of reach is skipped, and only the text says so.
namespace core {

// Clamped to 1..8.
setter_result set_max_syn_retransmissions(int count);

// "ctcp", "cubic", "newreno", or "none", which "default" also means. Any other name is skipped.
setter_result set_congestion_provider(const std::string& provider);

// "off", "default", "compat", "lowdelay" or "internet". Any other mode means "off".
setter_result set_pacing_profile(const std::string& mode = "off");

}  // namespace core
