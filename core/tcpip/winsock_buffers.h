#pragma once

#include "core/operations/setter_result.h"

// Values of the socket driver (AFD), which hold for every socket of the machine.
namespace core {

// Puts datagrams of every size on the fast send path.
setter_result set_force_packet_flush(bool enable);

// The threshold for copying received data, and the dynamic listen backlog.
setter_result set_network_buffer_optimization(bool enable);

}  // namespace core
