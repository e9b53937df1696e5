#pragma once

#include <cstdint>
#include <string>

#include "core/operations/setter_result.h"

// Counts and timers of the machine-wide TCP/IP parameters key.
namespace core {

// Clamped to 2..64.
setter_result set_initial_congestion_window(int iw_value);

// Clamped to 0..16. The timer is machine-wide, so `guid` is not looked at.
setter_result set_tcp_delayed_ack(const std::string& guid, int ticks);

// Each clamped to 1..10.
setter_result set_tcp_retransmission_aggressiveness(int max_data_retx = 3, int max_connect_retx = 3);

// Zero or less restores Windows' default; anything else is clamped to 20..5000.
setter_result set_initial_rto(std::int64_t milliseconds);

// These three have no clamp: a number that a REG_DWORD cannot hold fails, and nothing is written.
setter_result set_tcp_max_connections(std::int64_t limit);
setter_result set_tcp_max_dup_acks(std::int64_t count);
setter_result set_tcp_timewait_delay(std::int64_t seconds);

}  // namespace core
