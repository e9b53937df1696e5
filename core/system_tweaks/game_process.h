#pragma once

#include <string>

#include "core/operations/setter_result.h"

// Tweaks of the running game, which end with its processes. When it does not run they are steps skipped.
namespace core {

// `priority` names a priority class, such as "abovenormal", in any letter case; an unknown word is "high". "javaw"
// covers "java" too. Never fails.
setter_result boost_process_priority_if_running(const std::string& process_name = "javaw.exe",
                                                const std::string& priority = "high");

// The type "high_perf_core" binds the processes to the upper half of the logical processors. Any other text, the empty
// one too, gives them all.
setter_result set_process_affinity(const std::string& process_name, const std::string& affinity_type);

}  // namespace core
