#pragma once

#include <optional>

#include "core/operations/setter_result.h"

// The IPv4 ports from which Windows picks the local end of an outgoing connection.
namespace core {

// The widened range: ports 1024 to 65534.
inline constexpr int DYNAMIC_PORT_START = 1024;
inline constexpr int DYNAMIC_PORT_NUM = 64511;

struct PortRange {
    int start = 0;
    int num = 0;

    bool operator==(const PortRange&) const = default;
};

// Empty for a protocol whose range could not be read.
struct DynamicPortRanges {
    std::optional<PortRange> tcp;
    std::optional<PortRange> udp;
};

// Sets the range of TCP, then of UDP, and stops at a refusal. Without `enable` both get Windows' default range.
setter_result set_dynamic_port_range_ipv4(bool enable, int start = DYNAMIC_PORT_START, int num = DYNAMIC_PORT_NUM);

DynamicPortRanges read_ipv4_dynamic_port_range();

}  // namespace core
