#pragma once

#include "core/operations/setter_result.h"

// On/off settings of `netsh interface tcp set global`. A refusal is a failure, with netsh's own reason.
namespace core {

setter_result set_tcp_fast_open(bool enable);
setter_result set_non_sack_rtt_resiliency(bool enable);
setter_result set_timestamps(bool enable);

// Auto-tuning of the receive window: off, or at its normal level.
setter_result set_auto_tuning(bool disable);

setter_result set_ecn(bool enable);

// Only older releases of Windows accept these two.
setter_result set_tcp_chimney(bool enable);
setter_result set_scaling_heuristics(bool enable);

// Receive segment coalescing and receive-side scaling, for the whole stack.
setter_result set_rsc(bool enable);
setter_result set_rss(bool enable);

}  // namespace core
