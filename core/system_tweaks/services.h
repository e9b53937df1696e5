#pragma once

#include "core/operations/setter_result.h"

// Features of Windows that use the network in the background. `disable` turns one off, false turns it on again.
namespace core {

// Link-local multicast name resolution.
setter_result set_llmnr(bool disable = true);

// The network data usage monitor. Never fails: an error makes it a step skipped.
setter_result set_ndu_disabled(bool disable = true);

// Turns that monitor on again, and does fail when it cannot.
setter_result reset_ndu_service();

setter_result set_delivery_optimization(bool disable);

// For the current user alone.
setter_result set_background_apps(bool disable);

}  // namespace core
