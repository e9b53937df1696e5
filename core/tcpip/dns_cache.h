#pragma once

#include "core/operations/setter_result.h"

namespace core {

// Lets the DNS client keep answers for up to a day, and failures not at all.
setter_result set_dns_cache_optimization(bool enable);

}  // namespace core
