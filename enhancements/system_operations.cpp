#include "enhancements/system_operations.h"

#include "core/profiles/setters.h"

namespace enhancements {

core::operations _common_system_ops(const std::string& guid) {
    using core::step;
    return {
        step("MC 高優先級", core::boost_process_priority_if_running, "javaw.exe", "high"),
        step("MC 綁定高效核心", core::set_process_affinity, "javaw.exe", "high_perf_core"),
        step("SystemResponsiveness=0", core::set_system_responsiveness, true),
        step("遊戲高優先級", core::set_game_priority, true),
        step("計時器 0.5ms", core::set_timer_resolution, true, 0.5),
        step("DSCP EF", core::set_dscp_for_java_family, core::GAME_DSCP, true),
        step("QoS 排程器", core::set_qos_scheduler, true),
        step("停用網路節流", core::set_network_throttling, true),
        step("停用 LLMNR", core::set_llmnr, true),
        step("停用 NetBIOS", core::set_netbios, guid, false),
        step("停用 NDU", core::set_ndu_disabled, true),
        step("停用 Media Sensing", core::set_media_sensing, false),
        step("DNS 快取優化", core::set_dns_cache_optimization, true),
        step("AFD 動態 Backlog 優化", core::set_network_buffer_optimization, true),
        step("TCP 連線優化 (Tcp1323Opts=3)", core::set_tcp_connection_optimization, true),
        step("TCP全局極限 (SynAttack關+PMTU+IRPStack=32)", core::set_tcp_global_aggressive, true),
        step("動態端口範圍", core::set_dynamic_port_range_ipv4, true, core::DYNAMIC_PORT_START, core::DYNAMIC_PORT_NUM),
        step("TCP 最大連線", core::set_tcp_max_connections, 65534),
        step("停用自動調整", core::set_auto_tuning, true),
        step("停用 Scaling Heuristics", core::set_scaling_heuristics, false),
        step("停用 Chimney", core::set_tcp_chimney, false),
        step("TCP Fast Open", core::set_tcp_fast_open, true),
        step("停用網卡節能", core::set_adapter_eee_green, guid, true),
        step("停用NIC流量控制 (防暫停封包)", core::set_nic_flow_control, guid, true),
        step("NIC極限 (Throttle關+AdaptiveIFS關)", core::set_nic_advanced_aggressive, guid, true),
    };
}

}  // namespace enhancements
