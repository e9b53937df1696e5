#pragma once

#include <string>

#include "core/operations/setter_result.h"

// Values of one adapter's TCP/IP and NetBIOS keys, some with machine-wide companions.
namespace core {

// The ping optimizations are machine-wide: a short TIME_WAIT and the widest port range. Succeeds with an empty text.
setter_result set_tcp_parameters(const std::string& guid, int tcp_nodelay_val, int tcp_ack_freq_val,
                                 bool set_ping_optimizations);

// Sends and acknowledges every segment at once. Unlike the others, it creates the adapter's key when that is missing.
setter_result set_tcp_as_udp_simulation(const std::string& guid, bool enable);

setter_result set_nagle_per_interface(const std::string& guid, bool disable);

// NetBIOS over TCP/IP: the adapter's default, or off.
setter_result set_netbios(const std::string& guid, bool enable);

}  // namespace core
