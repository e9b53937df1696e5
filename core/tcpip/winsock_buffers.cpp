/*
 * Tunes the socket driver's parameters in the registry, each group written when enabled and
 * deleted when not, which returns the driver to its built-in defaults.
 */
#include "core/tcpip/winsock_buffers.h"

#include "core/operations/registry_paths.h"
#include "core/operations/registry_values.h"

namespace core {

setter_result set_force_packet_flush(bool enable) {
    return guarded("設定封包強制 Flush 失敗: ", [&] {
        // 65535 lies above the largest payload a UDP datagram can have over IPv4, so no such
        // datagram exceeds the threshold.
        platform::RegistryKey::create(AFD_PARAMETERS).set_or_delete(enable, "FastSendDatagramThreshold", 65535);
        return enable ? "封包強制 Flush 已 啟用。" : "封包強制 Flush 已 還原。";
    });
}

setter_result set_network_buffer_optimization(bool enable) {
    return guarded("設定網路緩衝區優化失敗：\n請以管理員身份執行程式\n錯誤: ", [&] {
        const NamedValues values{
            {"FastCopyReceiveThreshold", 2048}, {"DynamicBacklogGrowthDelta", 20}, {"MaximumDynamicBacklog", 65535},
            {"MinimumDynamicBacklog", 50},      {"EnableDynamicBacklog", 1},
        };
        write_or_delete_values(platform::open_for_writing(AFD_PARAMETERS), enable, values);
        return "網路緩衝區優化設定已更新。";
    });
}

}  // namespace core
