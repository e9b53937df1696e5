/*
 * Writes the TCP and NetBIOS values of the adapter that `guid` names, together with a few values
 * for the whole machine. The adapter's key is written first, so a failure there leaves the
 * machine-wide key untouched. `write_segment_timing` is the shared step that sets Nagle and
 * acknowledgement behaviour.
 */
#include "core/tcpip/per_interface.h"

#include "core/operations/registry_paths.h"
#include "core/operations/registry_values.h"

namespace core {
namespace {

using platform::open_for_writing;
using platform::RegistryKey;

void write_segment_timing(const RegistryKey& adapter, int no_delay, int ack_frequency) {
    // `to_dword` refuses a number that a REG_DWORD cannot hold, a negative one for instance.
    adapter.set("TcpNoDelay", to_dword(no_delay));
    adapter.set("TcpAckFrequency", to_dword(ack_frequency));
}

}  // namespace

setter_result set_tcp_parameters(const std::string& guid, int tcp_nodelay_val, int tcp_ack_freq_val,
                                 bool set_ping_optimizations) {
    return guarded("修改註冊表失敗：\n請以管理員身份執行程式\n錯誤: ", [&] {
        write_segment_timing(open_for_writing(tcpip_interface_path(guid)), tcp_nodelay_val, tcp_ack_freq_val);
        // False deletes both values whoever wrote them, for every adapter, even though the call
        // names just one.
        write_or_delete_values(open_for_writing(TCPIP_PARAMETERS), set_ping_optimizations,
                               {{"TcpTimedWaitDelay", 30}, {"MaxUserPort", 65534}});
        return "";
    });
}

setter_result set_tcp_as_udp_simulation(const std::string& guid, bool enable) {
    return guarded("設定 TCP 偽裝 UDP 模式失敗: ", [&] {
        // On gives no-delay 1 and an acknowledgement for each segment; off gives no-delay 0 and
        // one for every second segment. Off writes these numbers and does not delete the values.
        write_segment_timing(RegistryKey::create(tcpip_interface_path(guid)), enable ? 1 : 0, enable ? 1 : 2);
        RegistryKey::create(TCPIP_PARAMETERS).set_or_delete(enable, "TcpDelAckTicks", 0);
        return enable ? "TCP 偽裝 UDP 模式已 啟用。" : "TCP 偽裝 UDP 模式已 還原。";
    });
}

setter_result set_nagle_per_interface(const std::string& guid, bool disable) {
    return guarded("設定介面 Nagle 失敗: ", [&] {
        // Both value names get the same number, 1 to turn Nagle off.
        const std::uint32_t off = disable ? 1 : 0;
        write_values(open_for_writing(tcpip_interface_path(guid)), {{"TcpNoDelay", off}, {"TCPNoNagle", off}});
        return disable ? "介面層 Nagle 已停用。" : "介面層 Nagle 已啟用。";
    });
}

setter_result set_netbios(const std::string& guid, bool enable) {
    return guarded("設定 NetBIOS 失敗：\n請以管理員身份執行程式\n錯誤: ", [&] {
        // 0 leaves the choice to the adapter's default and 2 turns NetBIOS off; enabling does not
        // force it on.
        open_for_writing(netbt_interface_path(guid)).set("NetbiosOptions", enable ? 0 : 2);
        return "NetBIOS over TCP/IP 設定已更新。";
    });
}

}  // namespace core
