#pragma once

#include "core/operations/setter_result.h"

// Groups of machine-wide TCP/IP values. All three write the TTL and the path-MTU switches, so the last to run decides.
namespace core {

// `disable_global_buffer` fixes the TCP window as `set_disable_tcp_buffering` does.
setter_result set_tcp_protocol_parameters(int ttl, bool pmtu_discovery, bool pmtu_bh_detect,
                                          bool disable_global_buffer);

// Also turns SYN attack protection off and deepens the file server's I/O request stack. Restores by deleting.
setter_result set_tcp_global_aggressive(bool enable);

// Also the RFC 1323 options and SACK. Restores by writing a second set of values.
setter_result set_tcp_connection_optimization(bool enable);

}  // namespace core
