#pragma once

#include <string>
#include <vector>

namespace platform {

// A host's IPv4 addresses in dotted form, in the system resolver's order; an address resolves to itself. Throws `Error`
// when the host cannot be resolved.
std::vector<std::string> resolve_ipv4(const std::string& host);

}  // namespace platform
