#pragma once

#include <string>

#include "core/operations/setter_result.h"

// An adapter's advanced properties, written into its driver key. `guid` is in braces, as `interfaces` gives it.
namespace core {

inline constexpr int DEFAULT_ADAPTER_BUFFERS = 512;

// Fails when there is no such adapter, and at the first write that is refused.
setter_result set_adapter_properties(const std::string& guid, bool lso_disable, bool moderation_disable,
                                     bool tcp_checksum_disable, bool udp_checksum_disable,
                                     int rx_buffers = DEFAULT_ADAPTER_BUFFERS,
                                     int tx_buffers = DEFAULT_ADAPTER_BUFFERS);

// Fails when there is no such adapter, and when every write is refused.
setter_result set_adapter_rss(const std::string& guid, bool enable);

// These fail when every write is refused, and count a missing adapter as a step skipped.
setter_result set_interrupt_moderation(const std::string& guid, bool disable);
setter_result set_nic_flow_control(const std::string& guid, bool disable);
setter_result set_nic_advanced_aggressive(const std::string& guid, bool enable);
setter_result set_adapter_eee_green(const std::string& guid, bool disable = true);

// Changes nothing: binding interrupts to processors takes a dedicated tool, and this only says so.
setter_result set_interrupt_affinity(const std::string& guid, const std::string& process_name_hint);

}  // namespace core
