#include "core/status/rounding.h"

#include <fmt/core.h>

#include "platform/text.h"

namespace core {

double round_to(double value, int decimals) {
    // Scaling by a power of ten would itself round, and make ties of numbers that are none.
    return platform::parse_number(fmt::format("{:.{}f}", value, decimals)).value_or(value);
}

}  // namespace core
