#pragma once

#include <algorithm>
#include <limits>

namespace core {

// Drops the fraction. A number that an `int` cannot hold gives the nearest one that it can.
constexpr int integer_part(double number) {
    return static_cast<int>(
        std::clamp<double>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace core
