/*
 * Applies whole groups of machine-wide TCP/IP values in one call. The groups overlap in the
 * registry key but remember nothing of each other, so turning one off does not bring back what
 * another had written. An error partway leaves the values written until then in place.
 */
#include "core/tcpip/presets.h"

#include <fmt/format.h>

#include "core/operations/registry_paths.h"
#include "core/operations/registry_values.h"
#include "core/tcpip/global_switches.h"

namespace core {
namespace {

using platform::open_for_writing;

constexpr std::string_view LANMAN_SERVER_PARAMETERS = R"(SYSTEM\CurrentControlSet\Services\LanmanServer\Parameters)";

}  // namespace

setter_result set_tcp_protocol_parameters(int ttl, bool pmtu_discovery, bool pmtu_bh_detect,
                                          bool disable_global_buffer) {
    return guarded("Failed to set advanced TCP parameters: ", [&] {
        const auto key = open_for_writing(TCPIP_PARAMETERS);
        // The TTL is the only number from the caller that can be refused, and it is converted
        // first, so a bad one stops the call before anything is written.
        key.set("DefaultTTL", to_dword(ttl));
        key.set("EnablePMTUDiscovery", pmtu_discovery ? 1 : 0);
        key.set("EnablePMTUBHDetect", pmtu_bh_detect ? 1 : 0);
        // Uses the key already open here. With false it deletes the window values, also when
        // `set_disable_tcp_buffering` had written them.
        lock_tcp_window(key, disable_global_buffer);
        return fmt::format("Advanced TCP parameters set (TTL={}, PMTU={}, GlobalBuffer={}).", ttl,
                           pmtu_bh_detect ? "Robust" : "Standard", disable_global_buffer ? "Disabled" : "Enabled");
    });
}

setter_result set_tcp_global_aggressive(bool enable) {
    return guarded("設定 TCP 全局參數失敗: ", [&] {
        const NamedValues values{
            {"SynAttackProtect", 0},
            {"DefaultTTL", 64},
            {"EnablePMTUDiscovery", 1},
            {"EnablePMTUBHDetect", 0},
        };
        write_or_delete_values(open_for_writing(TCPIP_PARAMETERS), enable, values);
        // This value belongs to the file server's key, which is created when missing, even if
        // there is only something to delete.
        platform::RegistryKey::create(LANMAN_SERVER_PARAMETERS).set_or_delete(enable, "IRPStackSize", 32);
        return enable ? "TCP 全局極限參數已啟用。" : "TCP 全局極限參數已還原。";
    });
}

setter_result set_tcp_connection_optimization(bool enable) {
    return guarded("設定TCP連接優化失敗：\n請以管理員身份執行程式\n錯誤: ", [&] {
        const NamedValues values{
            {"Tcp1323Opts", enable ? 3U : 1U},        {"SackOpts", 1},
            {"DefaultTTL", enable ? 64U : 128U},      {"EnablePMTUDiscovery", 1},
            {"EnablePMTUBHDetect", enable ? 1U : 0U},
        };
        write_values(open_for_writing(TCPIP_PARAMETERS), values);
        return "TCP連接優化設定已更新。";
    });
}

}  // namespace core
