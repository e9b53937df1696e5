#pragma once

#include "core/operations/setter_result.h"

namespace core {

// Turns the socket layer's own buffering off, or leaves it to the driver's defaults again.
setter_result set_afd_buffering_parameters(bool disable_buffering);

}  // namespace core
