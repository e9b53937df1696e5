#pragma once

#include <cstdint>

namespace server {

// The number in `ZO_PORT`, whether or not a port can have it, or 5199 when that is not set. Throws
// `std::invalid_argument` for a text that is no whole number.
std::int64_t configured_port();

}  // namespace server
