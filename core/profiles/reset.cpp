/*
 * Builds the lists of steps that put the settings back to their defaults: one for the API, one for
 * the window and a short one for the game's process. The API's list is the whole table of rows.
 * The window's list starts with steps of its own, then takes the rows marked `both`, then a few
 * that only it has, and ends with those for the process. Nothing is reset while a list is built,
 * and the steps must run in the order given because some of them touch the same values.
 */
#include "core/profiles/reset.h"

#include <iterator>
#include <utility>
#include <vector>

#include "core/adapters/connection_name.h"
#include "core/profiles/setters.h"

namespace core {
namespace {

// Which resets run a row: the window borrows those for which it has no step of its own.
enum class In { api, both };

// The builders move `entry` out of its row, so a table serves for one list and is built anew for
// the next.
struct ResetRow {
    // Read by the window's builder alone; the API's list takes the row whatever this says.
    In lists;
    operation entry;
};

// Several rows write the same values, so the order decides what stays.
std::vector<ResetRow> reset_rows(const std::string& guid) {
    // The four profiles near the end are switched off after the TCP rows at the top, and delete
    // the Nagle and ACK values they share with them. The row that sets the duplicate ACK count to
    // 2 likewise follows the one for fast hit registration, which is labelled with that same
    // count. Rows marked `both` keep their relative order in the window's list, so moving one
    // changes both lists.
    return {
        {In::api, step("重置 TCP 參數 (Nagle/AckFreq/Ping)", set_tcp_parameters, guid, 0, 2, false)},
        {In::api, step("重置 TCP 確認延遲 (TcpDelAckTicks)", set_tcp_delayed_ack, guid, 0)},
        {In::api, step("重置 InitialRTO", set_initial_rto, 0)},
        {In::both, step("重置 TCP 重傳策略", set_tcp_retransmission_aggressiveness, 5, 3)},
        {In::api, step("重置 TcpMaxDupAcks", set_fast_hit_reg, false)},
        {In::both, step("重置 快速重傳觸發", set_tcp_max_dup_acks, 2)},
        {In::api, step("重置 SACK", set_sack, true)},
        {In::api, step("重置 ECN", set_ecn, true)},
        {In::api, step("重置 NonSACK RTT", set_non_sack_rtt_resiliency, false)},
        {In::api, step("重置 擁塞控制", set_congestion_provider, "cubic")},
        {In::api, step("重置 TCP 自動調整", set_auto_tuning, false)},
        {In::api, step("重置 Timestamps", set_timestamps, true)},
        {In::api, step("重置 Chimney", set_tcp_chimney, true)},
        {In::api, step("重置 Heuristics", set_scaling_heuristics, true)},
        {In::api, step("重置 Max SYN", set_max_syn_retransmissions, 2)},
        {In::api, step("重置 Fast Open", set_tcp_fast_open, false)},
        {In::both, step("重置 強制封包刷新", set_force_packet_flush, false)},
        {In::both, step("重置 AFD Socket 緩衝", set_afd_buffering_parameters, false)},
        {In::both, step("重置 TCP 緩衝", set_disable_tcp_buffering, false)},
        {In::api,
         step("重置 NIC 屬性 (卸載全開+預設緩衝)", set_adapter_properties, guid, false, false, false, false, 256, 256)},
        {In::both, step("重置 中斷調節", set_interrupt_moderation, guid, false)},
        {In::both, step("重置 網卡節能 (恢復省電)", set_adapter_eee_green, guid, false)},
        {In::api, step("重置 RSC", set_rsc, false)},
        {In::api, step("重置 RSS", set_rss, true)},
        {In::api, step("重置 網路節流", set_network_throttling, false)},
        {In::api, step("重置 系統響應", set_system_responsiveness, false)},
        {In::api, step("重置 遊戲優先級", set_game_priority, false)},
        {In::api, step("重置 計時器精度", set_timer_resolution, false, DEFAULT_TIMER_RESOLUTION_MS)},
        {In::api, step("重置 NDU", set_ndu_disabled, false)},
        {In::api, step("重置 TaskOffload", set_disable_task_offload, false)},
        {In::api, step("重置 傳遞優化", set_delivery_optimization, false)},
        {In::api, step("重置 背景程式", set_background_apps, false)},
        {In::api, step("重置 QoS DSCP", set_qos_dscp, "javaw.exe", 0, false)},
        {In::api, step("重置 Java 系列 DSCP", set_dscp_for_java_family, 0, false)},
        {In::api, step("重置 QoS 排程器", set_qos_scheduler, false)},
        {In::both, step("重置 LLMNR (恢復啟用)", set_llmnr, false)},
        {In::api, step("重置 NetBIOS (恢復啟用)", set_netbios, guid, true)},
        {In::api, step("重置 Media Sensing", set_media_sensing, true)},
        {In::api, step("重置 DNS 快取", set_dns_cache_optimization, false)},
        {In::api, step("重置 網路緩衝", set_network_buffer_optimization, false)},
        {In::api, step("重置 TCP 連線優化", set_tcp_connection_optimization, false)},
        {In::api, step("重置 動態端口範圍", set_dynamic_port_range_ipv4, false, DYNAMIC_PORT_START, DYNAMIC_PORT_NUM)},
        {In::api, step("重置 TCP 最大連線", set_tcp_max_connections, 65534)},
        {In::api, step("重置 KB 排程器", set_kb_delay_multimedia_profile, false)},
        {In::api, step("重置 KB 延遲", set_minecraft_kb_delay_optimization, false)},
        {In::api, step("重置 Extreme Delay", set_extreme_delay_profile, guid, "javaw.exe", false)},
        {In::api, step("重置 Extreme Low Lat", set_extreme_low_latency_profile, guid, "javaw.exe", false)},
        {In::api, step("重置 KBMax HitFast", set_kbmax_hitfast_profile, guid, "javaw.exe", false)},
        {In::api, step("重置 Balanced", set_balanced_kb_fast_hit_profile, guid, "javaw.exe", false)},
        {In::both, step("重置 TCP 全局極限", set_tcp_global_aggressive, false)},
        {In::both, step("重置 NIC 流量控制", set_nic_flow_control, guid, false)},
        {In::both, step("重置 NIC 進階設定", set_nic_advanced_aggressive, guid, false)},
        {In::both, step("重置介面 Nagle", set_nagle_per_interface, guid, false)},
        {In::both, step("重置 Pacing", set_pacing_profile, "internet")},
        {In::both, step("重置 InitialCongestionWindow", delete_tcpip_parameter, "InitialCongestionWindow")},
    };
}

// Some defaults are restored differently here: "InitialRto" and "DisableTaskOffload" are deleted
// where the API's rows call a setter, and NDU has a reset of its own. The matching rows are
// therefore marked `api`. Marked `both`, the row for the initial RTO would run after this deletion
// and call `set_initial_rto` with 0. The four profiles come last, as in the table, so that they
// are switched off after the TCP and QoS steps above them.
operations window_steps(const std::string& guid) {
    return {
        step("TCP/IP 參數 (還原預設)", set_tcp_parameters, guid, 0, 2, false),
        step("網路節流 (還原預設)", set_network_throttling, false),
        step("QoS DSCP (還原預設)", set_qos_dscp, "javaw.exe", 0, false),
        step("QoS 封包排程器 (還原預設)", set_qos_scheduler, false),
        step("Media Sensing (還原預設)", set_media_sensing, true),
        step("TCP Auto-Tuning (還原預設)", set_auto_tuning, false),
        step("ECN 功能 (還原預設)", set_ecn, true),
        step("TCP 時間戳 (還原預設)", set_timestamps, true),
        step("TCP Chimney Offload (還原預設)", set_tcp_chimney, true),
        step("Scaling Heuristics (還原預設)", set_scaling_heuristics, true),
        step("RSC (還原預設)", set_rsc, false),
        step("RSS (還原為預設啟用)", set_rss, true),
        step("TCP Fast Open (還原預設)", set_tcp_fast_open, false),
        step("Non-SACK RTT (還原預設)", set_non_sack_rtt_resiliency, false),
        step("Max SYN Retransmissions (還原為預設 2)", set_max_syn_retransmissions, 2),
        step("擁塞控制演算法 (還原為預設 Cubic)", set_congestion_provider, "cubic"),
        step("系統響應 (還原預設)", set_system_responsiveness, false),
        step("遊戲任務優先級 (還原預設)", set_game_priority, false),
        step("計時器解析度 (還原預設)", set_timer_resolution, false, DEFAULT_TIMER_RESOLUTION_MS),
        step("傳遞優化 (還原預設)", set_delivery_optimization, false),
        step("背景應用程式 (還原預設)", set_background_apps, false),
        step("NDU 服務 (還原預設)", reset_ndu_service),
        step("Task Offload (還原預設)", delete_tcpip_parameter, "DisableTaskOffload"),
        step("網卡屬性 (還原預設)", set_adapter_properties, guid, false, false, false, false, DEFAULT_ADAPTER_BUFFERS,
             DEFAULT_ADAPTER_BUFFERS),
        step("NetBIOS (還原預設)", set_netbios, guid, true),
        step("DNS 快取 (還原預設)", set_dns_cache_optimization, false),
        step("網路緩衝區 (還原預設)", set_network_buffer_optimization, false),
        step("TCP 連接優化 (還原預設)", set_tcp_connection_optimization, false),
        step("IPv4 動態埠範圍 (還原預設)", set_dynamic_port_range_ipv4, false, DYNAMIC_PORT_START, DYNAMIC_PORT_NUM),
        step("TCP 連線上限 (還原預設)", delete_tcpip_parameter, "MaxConnectionsPerServer"),
        step("InitialRTO (還原預設)", delete_tcpip_parameter, "InitialRto"),
        step("Minecraft KB 優化 (還原預設)", set_minecraft_kb_delay_optimization, false),
        step("極限延遲模式 (關閉)", set_extreme_delay_profile, guid, "javaw.exe", false),
        step("極限低延遲模式 (關閉)", set_extreme_low_latency_profile, guid, "javaw.exe", false),
        step("KB 最久+Hit 最快 (關閉)", set_kbmax_hitfast_profile, guid, "javaw.exe", false),
        step("平衡模式 (關閉)", set_balanced_kb_fast_hit_profile, guid, "javaw.exe", false),
    };
}

// Both on, as a driver is installed. The connection name is asked for here, so that building the list starts no tool.
setter_result reset_adapter_rss_rsc(const std::string& guid, const std::string& interface_name) {
    // The first true is for RSS, the second for RSC. The setter's result is handed on, so its
    // failure is the failure of this step.
    return set_adapter_rss_rsc_ps(get_interface_alias_by_guid(guid, interface_name), true, true);
}

// `qos_app` can be another program than "javaw.exe", whose policy the window's own steps already
// reset. If it is the same one, that policy is reset twice. RSS is also set twice, first alone and
// then together with RSC through PowerShell.
operations window_leftover_steps(const std::string& guid, const std::string& interface_name,
                                 const std::string& qos_app) {
    return {
        // Deleted like its twin "MaxConnectionsPerServer", which the API's row would write again.
        step("重置 TCP 最大連線", delete_tcpip_parameter, "MaxConnectionsPer1_0Server"),
        step("重置 QoS DSCP", set_qos_dscp, qos_app, 0, false),
        step("重置 NIC RSS", set_adapter_rss, guid, true),
        step("重置 NIC RSS/RSC (PowerShell)", reset_adapter_rss_rsc, guid, interface_name),
    };
}

// Takes `more` by value, so a list fresh from a builder is moved in and its steps are not copied.
// The order is kept, and an empty list changes nothing.
void append(operations& steps, operations more) {
    steps.insert(steps.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

}  // namespace

// The steps for the game's process are not included, so a caller that wants them has to add
// `game_process_reset_operations`.
operations api_reset_operations(const std::string& guid) {
    operations steps;
    // The loop keeps the returned table alive until it ends. The reference must not be const, or
    // the move below would turn into a copy.
    for (auto& row : reset_rows(guid)) {
        steps.push_back(std::move(row.entry));
    }
    return steps;
}

// Counterpart of the "high" priority and the "high_perf_core" binding that the fixed profiles give
// to the same program. It is a list of its own, so it can be run apart from the other resets.
operations game_process_reset_operations() {
    return {
        step("重置 MC 優先級", boost_process_priority_if_running, "javaw.exe", "normal"),
        step("重置 MC 綁定核心", set_process_affinity, "javaw.exe", ""),
    };
}

operations window_reset_operations(const std::string& guid, const std::string& interface_name,
                                   const std::string& qos_app) {
    // The window's own steps go first, so where a borrowed row touches the same value, the row has
    // the last word. Interrupt moderation is an example: `set_adapter_properties` has a switch for
    // it, and the row for `set_interrupt_moderation` runs later.
    auto steps = window_steps(guid);
    for (auto& row : reset_rows(guid)) {
        // The rows left out are destroyed with the table without having run, since building a step
        // does not call its setter.
        if (row.lists == In::both) {
            steps.push_back(std::move(row.entry));
        }
    }
    // These follow the borrowed rows and do not depend on the table, so marking a row differently
    // does not affect them.
    append(steps, window_leftover_steps(guid, interface_name, qos_app));
    append(steps, game_process_reset_operations());
    return steps;
}

}  // namespace core
