/*
 * Writes the DNS client's cache lifetimes to the registry, or deletes them so that Windows'
 * defaults apply again.
 */
#include "core/tcpip/dns_cache.h"

#include "core/operations/registry_paths.h"
#include "core/operations/registry_values.h"

namespace core {

setter_result set_dns_cache_optimization(bool enable) {
    return guarded("設定DNS快取優化失敗：\n請以管理員身份執行程式\n錯誤: ", [&] {
        // 86400 seconds are one day and 300 are five minutes; zero keeps failed lookups out of the
        // cache.
        const NamedValues seconds{
            {"MaxCacheEntryTtlLimit", 86400},
            {"MaxSOACacheEntryTtlLimit", 300},
            {"NegativeCacheTime", 0},
            {"NetFailureCacheTime", 0},
        };
        write_or_delete_values(platform::open_for_writing(DNSCACHE_PARAMETERS), enable, seconds);
        return "DNS快取優化設定已更新。";
    });
}

}  // namespace core
