#pragma once

#include <string>

#include "core/operations/operation.h"

// The lists that undo the tuning of one adapter. Whatever the API or the window applied, its reset leaves the machine
// as it would leave an untouched one: a new tweak needs its row here. These only build a list; the caller runs it.
namespace core {

// Covers neither the adapter's MTU nor the running game.
operations api_reset_operations(const std::string& guid);

// Gives the running game its normal priority and all processors again.
operations game_process_reset_operations();

// Covers the running game too. `qos_app` is the text of the QoS program field; `interface_name` stands in for the
// adapter's connection name when that cannot be found out.
operations window_reset_operations(const std::string& guid, const std::string& interface_name,
                                   const std::string& qos_app);

}  // namespace core
