#include "core/system_tweaks/afd_buffering.h"

#include <fmt/format.h>

#include "core/operations/registry_paths.h"
#include "core/operations/registry_values.h"
#include "platform/registry.h"

namespace core {

setter_result set_afd_buffering_parameters(bool disable_buffering) {
    return guarded("設定 AFD 參數失敗: ", [&] {
        write_or_delete_values(
            platform::RegistryKey::create(AFD_PARAMETERS), disable_buffering,
            {{"FastSendDatagramThreshold", 65536}, {"DefaultSendWindow", 0}, {"DefaultReceiveWindow", 0}});
        return fmt::format("AFD Socket 層緩衝已 {}。", disable_buffering ? "停用 (低延遲模式)" : "還原預設");
    });
}

}  // namespace core
