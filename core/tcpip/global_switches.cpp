/*
 * Sets or clears single switches in the machine-wide TCP/IP parameters key. Some are restored by
 * deleting their value, while media sensing and SACK write a number for either state.
 * `lock_tcp_window` holds the part that callers with an open key can share.
 */
#include "core/tcpip/global_switches.h"

#include "core/operations/registry_paths.h"
#include "core/operations/registry_values.h"

namespace core {

using platform::open_for_writing;
using platform::RegistryKey;

setter_result set_fast_hit_reg(bool enable) {
    return guarded("設定 HitReg 快速重傳失敗：", [&] {
        // Turning this off deletes the value, including a number that `set_tcp_max_dup_acks`
        // wrote.
        open_for_writing(TCPIP_PARAMETERS).set_or_delete(enable, "TcpMaxDupAcks", 1);
        return "HitReg 快速重傳 (TcpMaxDupAcks=1) 已更新。";
    });
}

setter_result set_disable_tcp_buffering(bool enable) {
    return guarded("設定 TCP 緩衝失敗: ", [&] {
        lock_tcp_window(RegistryKey::create(TCPIP_PARAMETERS), enable);
        return enable ? "TCP 緩衝鎖死已 啟用。" : "TCP 緩衝鎖死已 還原。";
    });
}

void lock_tcp_window(const RegistryKey& parameters, bool lock) {
    // 65536 is 64 * 1024. Both values are written or deleted together, so the limit and the window
    // agree.
    write_or_delete_values(parameters, lock, {{"GlobalMaxTcpWindowSize", 65536}, {"TcpWindowSize", 65536}});
}

setter_result set_disable_task_offload(bool enable) {
    return guarded("設定 Task Offload 失敗：", [&] {
        open_for_writing(TCPIP_PARAMETERS).set_or_delete(enable, "DisableTaskOffload", 1);
        return "Task Offload（系統層）已更新。";
    });
}

setter_result set_media_sensing(bool enable) {
    return guarded("設定 Media Sensing 失敗：\n請以管理員身份執行程式\n錯誤: ", [&] {
        // The value names the disabling, so the flag is inverted: enabling writes 0.
        open_for_writing(TCPIP_PARAMETERS).set("DisableMediaSense", enable ? 0 : 1);
        return "Media Sensing 設定已更新。";
    });
}

setter_result set_sack(bool enable) {
    return guarded("設定 SACK 失敗：", [&] {
        open_for_writing(TCPIP_PARAMETERS).set("SackOpts", enable ? 1 : 0);
        return enable ? "SACK 已啟用。" : "SACK 已停用。";
    });
}

setter_result delete_tcpip_parameter(const std::string& value_name) {
    return guarded("還原 " + value_name + " 失敗：", [&] {
        const auto key = RegistryKey::open_if_exists(TCPIP_PARAMETERS, platform::Access::write);
        // A missing key ends the test before `remove` is reached. Whether something was removed
        // only picks the message, and both outcomes count as success.
        const bool deleted = key && key->remove(value_name);
        return value_name + (deleted ? " 已成功還原 (刪除)。" : " 本來就為預設值。");
    });
}

}  // namespace core
