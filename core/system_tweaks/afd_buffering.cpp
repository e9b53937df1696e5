/*
 * Sets three values of the socket driver in the registry, or removes them again, and reports which
 * of the two was done.
 */
#include "core/system_tweaks/afd_buffering.h"

#include "core/operations/registry_paths.h"
#include "core/operations/registry_values.h"
#include "platform/registry.h"

namespace core {

setter_result set_afd_buffering_parameters(bool disable_buffering) {
    return guarded("設定 AFD 參數失敗: ", [&] {
        // One list serves both directions. While the two windows are 0,
        // check_network_buffer_optimization answers false, as it asks for at least 16384.
        write_or_delete_values(
            platform::RegistryKey::create(AFD_PARAMETERS), disable_buffering,
            {{"FastSendDatagramThreshold", 65536}, {"DefaultSendWindow", 0}, {"DefaultReceiveWindow", 0}});
        return disable_buffering ? "AFD Socket 層緩衝已 停用 (低延遲模式)。" : "AFD Socket 層緩衝已 還原預設。";
    });
}

}  // namespace core
