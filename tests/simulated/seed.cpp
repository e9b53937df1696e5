/*
 * Fills a registry with its starting keys and values by way of the platform layer, so nothing here
 * depends on what stands behind that layer. Bare keys come first, then the service and multimedia
 * values, and last the keys of each adapter.
 */
#include "tests/simulated/seed.h"

#include <string>
#include <tuple>

#include "platform/registry.h"

namespace simulated {
namespace {

using platform::RegistryKey;

// Ends in a backslash so that a service name can follow directly; PROFILE does not, so its subkeys
// bring their own.
const std::string SERVICES = R"(SYSTEM\CurrentControlSet\Services\)";
const std::string PROFILE = R"(SOFTWARE\Microsoft\Windows NT\CurrentVersion\Multimedia\SystemProfile)";

void seed_adapter(const Adapter& adapter) {
    const auto driver = RegistryKey::create(adapter.driver_key);
    driver.set("DriverDesc", adapter.description);
    driver.set("NetCfgInstanceId", adapter.guid);
    // The GUID stored in the driver key leads to these per-interface keys; the NetBT one puts
    // "Tcpip_" before it.
    RegistryKey::create(SERVICES + R"(Tcpip\Parameters\Interfaces\)" + adapter.guid).set("EnableDHCP", 1);
    RegistryKey::create(SERVICES + R"(NetBT\Parameters\Interfaces\Tcpip_)" + adapter.guid).set("NetbiosOptions", 0);
}

void seed_multimedia_scheduler() {
    const auto profile = RegistryKey::create(PROFILE);
    profile.set("NetworkThrottlingIndex", 10);
    profile.set("SystemResponsiveness", 20);

    const auto games = RegistryKey::create(PROFILE + R"(\Tasks\Games)");
    games.set("Affinity", 0);
    games.set("Background Only", "False");
    games.set("Clock Rate", 10000);
    games.set("GPU Priority", 8);
    games.set("Priority", 2);
    games.set("Scheduling Category", "Medium");
    games.set("SFIO Priority", "Normal");
}

}  // namespace

void seed_registry() {
    // ADAPTER_CLASS is a plain pointer, so its suffix must be a std::string for + to join them.
    for (const auto& path : {
             SERVICES + R"(AFD\Parameters)",
             SERVICES + R"(Dnscache\Parameters)",
             SERVICES + R"(LanmanServer\Parameters)",
             SERVICES + R"(Psched\Parameters)",
             ADAPTER_CLASS + std::string(R"(\Configuration)"),
             ADAPTER_CLASS + std::string(R"(\Properties)"),
             std::string(R"(SOFTWARE\RegisteredApplications)"),
         }) {
        std::ignore = RegistryKey::create(path);
    }
    std::ignore = RegistryKey::create(R"(SOFTWARE\Microsoft\Windows\CurrentVersion\BackgroundAccessApplications)",
                                      platform::Hive::current_user);
    RegistryKey::create(SERVICES + "Ndu").set("Start", 2);
    seed_multimedia_scheduler();
    for (const auto& adapter : ADAPTERS) {
        seed_adapter(adapter);
    }
}

}  // namespace simulated
