#pragma once

#include <string>

#include "core/operations/operation.h"
#include "core/profiles/profile_catalog.h"

// The profiles of the buttons and the hotkeys. These only build a list for an adapter; the caller runs it.
namespace core {

operations apply_profile_recommended(const std::string& guid);
operations apply_profile_extreme_low_latency(const std::string& guid);
operations apply_profile_maximum_stability(const std::string& guid);
operations apply_profile_maximize_kb(const std::string& guid);

operations profile_operations(Profile profile, const std::string& guid);

}  // namespace core
