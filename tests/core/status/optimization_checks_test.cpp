#include "core/status/optimization_checks.h"

#include "core/operations/registry_paths.h"
#include "tests/simulated/machine_test.h"

namespace core {
namespace {

struct Value {
    const char* name;
    std::uint32_t tuned;
    std::uint32_t untuned;
};

class OptimizationChecks : public simulated::MachineTest {
protected:
    // Leaves the values tuned.
    void expect_each_value_counts(bool (*check)(), std::string_view path, const std::vector<Value>& values) {
        for (const auto& value : values) {
            machine.registry.set(path, value.name, value.tuned);
        }
        for (const auto& value : values) {
            SCOPED_TRACE(value.name);
            machine.registry.set(path, value.name, value.untuned);
            EXPECT_FALSE(check());
            machine.registry.set(path, value.name, std::to_string(value.tuned));
            EXPECT_FALSE(check());
            machine.registry.erase(path, value.name);
            EXPECT_FALSE(check());
            machine.registry.set(path, value.name, value.tuned);
            EXPECT_TRUE(check());
        }
    }
};

TEST_F(OptimizationChecks, TheDnsCacheNeedsItsValuesAndARunningService) {
    machine.answer("sc query dnscache", {0, "        STATE              : 4  RUNNING\n"});
    expect_each_value_counts(check_dns_cache_optimization, DNSCACHE_PARAMETERS,
                             {{"MaxCacheEntryTtlLimit", 86400, 86399}, {"NegativeCacheTime", 0, 1}});

    machine.answer("sc query", {0, "        STATE              : 1  STOPPED\n"});
    EXPECT_FALSE(check_dns_cache_optimization());
    machine.answer("sc query", {5, "RUNNING"});
    EXPECT_FALSE(check_dns_cache_optimization());
    machine.fail_to_start("sc query");
    EXPECT_FALSE(check_dns_cache_optimization());
}

TEST_F(OptimizationChecks, TheOthersNeedBothTheirValuesReadable) {
    expect_each_value_counts(check_network_buffer_optimization, AFD_PARAMETERS,
                             {{"DefaultReceiveWindow", 16384, 16383}, {"DefaultSendWindow", 65536, 16383}});
    expect_each_value_counts(check_tcp_connection_optimization, TCPIP_PARAMETERS,
                             {{"Tcp1323Opts", 3, 1}, {"SackOpts", 1, 2}});

    machine.registry.deny("", simulated::Deny::everything);
    EXPECT_FALSE(check_network_buffer_optimization());
    EXPECT_FALSE(check_tcp_connection_optimization());
}

}  // namespace
}  // namespace core
