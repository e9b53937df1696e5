#pragma once

#include <string>

#include "core/operations/setter_result.h"
#include "platform/registry.h"

// On/off values of the machine-wide TCP/IP parameters key.
namespace core {

// Retransmits after one duplicate acknowledgement.
setter_result set_fast_hit_reg(bool enable);

// Fixes the TCP window at 64 KiB.
setter_result set_disable_tcp_buffering(bool enable);

// The same as one part of a larger change, on the key that the caller has open. Throws when refused.
void lock_tcp_window(const platform::RegistryKey& parameters, bool lock);

setter_result set_disable_task_offload(bool enable);

// Whether TCP/IP follows the adapter's link state.
setter_result set_media_sensing(bool enable);

setter_result set_sack(bool enable);

// Returns any value of the key to Windows' default. A missing value or key is at its default already.
setter_result delete_tcpip_parameter(const std::string& value_name);

}  // namespace core
