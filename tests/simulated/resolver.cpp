/*
 * Looks a name up in the simulated machine's host table first, so a test can map even a literal
 * IPv4 address; an unlisted literal resolves to itself.
 */
#include "platform/resolver.h"

#include <arpa/inet.h>

#include "tests/simulated/machine.h"

namespace platform {

std::vector<std::string> resolve_ipv4(const std::string& host) {
    const auto& hosts = simulated::machine().hosts;
    if (const auto known = hosts.find(host); known != hosts.end()) {
        return known->second;
    }
    if (in_addr address{}; inet_pton(AF_INET, host.c_str(), &address) == 1) {
        return {host};
    }
    throw Error(Error::Kind::other, simulated::NO_SUCH_HOST);
}

}  // namespace platform
