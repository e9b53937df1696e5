/*
 * Compares registry values with fixed limits to tell whether each group of settings is in force.
 * Every check runs inside false_on_failure, so the bodies let errors escape and need no handling
 * of their own.
 */
#include "core/status/optimization_checks.h"

#include "core/operations/false_on_failure.h"
#include "core/operations/registry_paths.h"
#include "platform/process.h"
#include "platform/registry.h"
#include "platform/text.h"

namespace core {
namespace {

bool dns_client_runs() {
    const auto service = platform::run_tool(platform::Tool::sc, {"query", "dnscache"});
    // A failed query counts as not running, whatever it printed.
    return service.succeeded() && platform::contains(service.out, "RUNNING");
}

}  // namespace

bool check_dns_cache_optimization() {
    return false_on_failure([] {
        // Asked first, since the cache settings mean nothing while the service that applies them
        // is stopped.
        if (!dns_client_runs()) {
            return false;
        }
        const auto key = platform::open_for_reading(DNSCACHE_PARAMETERS);
        // The limit is in seconds: 24 * 3600 = 86400.
        return key.get_dword("MaxCacheEntryTtlLimit") >= 86400U && key.get_dword("NegativeCacheTime") == 0U;
    });
}

bool check_network_buffer_optimization() {
    return false_on_failure([] {
        const auto key = platform::open_for_reading(AFD_PARAMETERS);
        return key.get_dword("DefaultReceiveWindow") >= 16384U && key.get_dword("DefaultSendWindow") >= 16384U;
    });
}

bool check_tcp_connection_optimization() {
    return false_on_failure([] {
        const auto key = platform::open_for_reading(TCPIP_PARAMETERS);
        // Tcp1323Opts is a bit field: 1 for window scaling plus 2 for timestamps gives 3.
        return key.get_dword("Tcp1323Opts") == 3U && key.get_dword("SackOpts") == 1U;
    });
}

}  // namespace core
