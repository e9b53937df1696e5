#pragma once

#include <string>

#include "core/operations/operation.h"

namespace enhancements {

// The steps with which every enhanced profile ends. Builds the list and runs nothing.
[[nodiscard]] core::operations _common_system_ops(const std::string& guid);

}  // namespace enhancements
