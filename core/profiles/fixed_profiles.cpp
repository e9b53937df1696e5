/*
 * Holds the four fixed lists of tuning steps and picks one by `Profile`. Each builder pairs a
 * label with a setter and its arguments, in the order in which the steps are to run, and the
 * setters are not called here. The adapter's GUID is the one input and goes to the setters that
 * work on a single adapter; the other values are constants. The lists do not cover the same
 * settings: the recommended one, for example, has no step for the initial RTO, while the other
 * three give it 700, 1200 and 900.
 */
#include "core/profiles/fixed_profiles.h"

#include "core/profiles/setters.h"

namespace core {

// The switches do not share one meaning, so go by the labels: true turns auto-tuning, LLMNR, NDU
// and the adapter's offloads off, whereas RSC and NetBIOS are turned off with false. The two
// numbers at the end of `set_adapter_properties` are the receive and transmit buffers. This is the
// one list of the four with steps for DSCP and the QoS scheduler. It acknowledges with a frequency
// of 1 but still sets the delayed ACK ticks to 5.
operations apply_profile_recommended(const std::string& guid) {
    return {
        step("停用 Nagle + AckFreq=1 (極速Hit Delay核心)", set_tcp_parameters, guid, 1, 1, true),
        step("強制刷新系統封包緩衝區", set_force_packet_flush, true),
        step("禁用全局TCP視窗緩衝", set_disable_tcp_buffering, true),
        step("停用中斷調節 (最低I/O延遲)", set_interrupt_moderation, guid, true),
        step("停用所有網卡硬體卸載 (CPU完全控制)", set_adapter_properties, guid, true, true, true, true, 1024, 1024),
        step("停用TCP自動調整 (穩定延遲)", set_auto_tuning, true),
        step("停用 RSC (防止封包合併延遲)", set_rsc, false),
        step("設定 TCP ACK 延遲為 5 (適度KB延遲)", set_tcp_delayed_ack, guid, 5),
        step("啟用快速命中校準 (Fast HitReg)", set_fast_hit_reg, true),
        step("優化TCP重傳策略 (14/7，200ping最強HitReg)", set_tcp_retransmission_aggressiveness, 14, 7),
        step("啟用 SACK (精準重傳)", set_sack, true),
        step("啟用 Non-SACK RTT 彈性", set_non_sack_rtt_resiliency, true),
        step("啟用 ECN (防止擁塞掉包)", set_ecn, true),
        step("擁塞控制設為 Cubic (穩定可靠)", set_congestion_provider, "cubic"),
        step("設定Minecraft為高優先級 (安全且高效)", boost_process_priority_if_running, "javaw.exe", "high"),
        step("綁定Minecraft到高效能CPU核心", set_process_affinity, "javaw.exe", "high_perf_core"),
        step("啟用系統響應優先", set_system_responsiveness, true),
        step("啟用遊戲任務優先級", set_game_priority, true),
        step("設定系統計時器為 0.5ms (最高精度)", set_timer_resolution, true, 0.5),
        step("設定遊戲流量為高優先級 (DSCP EF)", set_dscp_for_java_family, GAME_DSCP, true),
        step("啟用QoS排程器", set_qos_scheduler, true),
        step("停用 LLMNR", set_llmnr, true),
        step("停用 NetBIOS", set_netbios, guid, false),
        step("停用 NDU 網路監控", set_ndu_disabled, true),
    };
}

// Differs from the recommended list by its delayed ACK ticks of 0, an initial RTO of 700 ms,
// timestamps, the UDP-like mode and the default adapter buffers in place of 1024. The first step
// also covers the QoS policies of the game's programs, and no DSCP step follows it, so this list
// does not write those policies again. A new step that writes values of that group belongs below
// the first one.
operations apply_profile_extreme_low_latency(const std::string& guid) {
    return {
        // First, because it deletes the adapter's Nagle and ACK values, which the steps below write.
        step("確保極限長KB模式為關閉狀態", set_extreme_delay_profile, guid, "javaw.exe", false),
        step("停用 Nagle + 立即ACK (最低延遲核心)", set_tcp_parameters, guid, 1, 1, true),
        step("強制刷新封包緩衝區", set_force_packet_flush, true),
        step("禁用全局TCP視窗緩衝", set_disable_tcp_buffering, true),
        step("啟用TCP模擬UDP模式 (極速發包)", set_tcp_as_udp_simulation, guid, true),
        step("設定初始RTO為700ms (200ping安全+偏快)", set_initial_rto, 700),
        step("停用TCP自動調整 (穩定延遲)", set_auto_tuning, true),
        step("停用中斷調節 (最低I/O延遲)", set_interrupt_moderation, guid, true),
        step("停用所有網卡硬體卸載 (CPU完全控制)", set_adapter_properties, guid, true, true, true, true,
             DEFAULT_ADAPTER_BUFFERS, DEFAULT_ADAPTER_BUFFERS),
        step("停用 RSC (防止封包合併延遲)", set_rsc, false),
        step("啟用快速命中校準 (Fast HitReg)", set_fast_hit_reg, true),
        step("優化TCP重傳策略 (12/6，200ping強化)", set_tcp_retransmission_aggressiveness, 12, 6),
        step("啟用 SACK (精準重傳)", set_sack, true),
        step("啟用 Non-SACK RTT 彈性", set_non_sack_rtt_resiliency, true),
        step("啟用 ECN (防止擁塞掉包)", set_ecn, true),
        step("擁塞控制設為 Cubic (高ping穩定)", set_congestion_provider, "cubic"),
        step("啟用 Timestamps (精準RTT，高ping必要)", set_timestamps, true),
        step("設定Minecraft為高優先級 (安全且高效)", boost_process_priority_if_running, "javaw.exe", "high"),
        step("綁定Minecraft到高效能CPU核心", set_process_affinity, "javaw.exe", "high_perf_core"),
        step("啟用系統響應優先", set_system_responsiveness, true),
        step("啟用遊戲任務優先級", set_game_priority, true),
        step("設定系統計時器為 0.5ms (最高精度)", set_timer_resolution, true, 0.5),
        step("設定TCP延遲確認為0 (最快回應)", set_tcp_delayed_ack, guid, 0),
        step("停用 LLMNR", set_llmnr, true),
        step("停用 NetBIOS", set_netbios, guid, false),
        step("停用 NDU 網路監控", set_ndu_disabled, true),
    };
}

// Nagle stays on here, yet the last argument of `set_tcp_parameters` is true, because 0 and 2 are
// values this profile wants in force; the resets pass the same numbers with false. The four false
// switches of `set_adapter_properties` leave the offloads and interrupt moderation on, the reverse
// of the two lists above, and go with the larger buffers of 4096. The initial RTO of 1200 ms is
// the longest of the four lists.
operations apply_profile_maximum_stability(const std::string& guid) {
    return {
        step("啟用快速命中校準 (Fast HitReg)", set_fast_hit_reg, true),
        step("啟用 Nagle (TcpNoDelay=0) + AckFreq=2 (穩定性核心)", set_tcp_parameters, guid, 0, 2, true),
        step("設定TCP延遲確認為4 (流量平滑)", set_tcp_delayed_ack, guid, 4),
        step("TCP重傳設為 14/7 (最大容錯率)", set_tcp_retransmission_aggressiveness, 14, 7),
        step("設定初始RTO為1200ms (200ping超級耐心)", set_initial_rto, 1200),
        step("啟用 Non-SACK RTT 彈性", set_non_sack_rtt_resiliency, true),
        step("啟用 SACK (精準重傳)", set_sack, true),
        step("啟用 ECN (防止擁塞掉包)", set_ecn, true),
        step("擁塞控制設為 Cubic (高ping穩定)", set_congestion_provider, "cubic"),
        step("停用TCP自動調整 (穩定延遲)", set_auto_tuning, true),
        step("啟用 Timestamps (精準RTT)", set_timestamps, true),
        step("啟用 RSS (利用多核心處理)", set_rss, true),
        step("停用 RSC", set_rsc, false),
        step("啟用所有網卡硬體卸載 (穩定性最大化)", set_adapter_properties, guid, false, false, false, false, 4096,
             4096),
        step("停用網卡節能模式", set_adapter_eee_green, guid, true),
        step("設定Minecraft為高優先級 (安全且高效)", boost_process_priority_if_running, "javaw.exe", "high"),
        step("綁定Minecraft到高效能CPU核心", set_process_affinity, "javaw.exe", "high_perf_core"),
        step("啟用系統響應優先", set_system_responsiveness, true),
        step("啟用遊戲任務優先級", set_game_priority, true),
        step("設定系統計時器為 1.0ms (平衡穩定)", set_timer_resolution, true, 1.0),
        step("停用 LLMNR", set_llmnr, true),
        step("停用 NDU 網路監控", set_ndu_disabled, true),
    };
}

// Delays acknowledgements with Nagle on, a frequency of 2 and 10 delayed ACK ticks, the highest of
// the four lists, where the others use 5, 0 and 4. The steps for fast hit registration and
// retransmission are still switched on, so the delay is not meant to slow the recovery of lost
// packets. Unlike the other lists it has no step for LLMNR.
operations apply_profile_maximize_kb(const std::string& guid) {
    return {
        step("啟用 Nagle + AckFreq=2 (長 KB 延遲引擎)", set_tcp_parameters, guid, 0, 2, true),
        step("TCP 確認延遲最大化 -> 擊退時間拉滿", set_tcp_delayed_ack, guid, 10),
        step("停用 Auto-Tuning (保持延遲效果不被調整)", set_auto_tuning, true),
        step("啟用 Fast HitReg (DupAcks=1，解決冒粒子)", set_fast_hit_reg, true),
        step("Retrans 12/6 → 200ping強化重傳", set_tcp_retransmission_aggressiveness, 12, 6),
        step("啟用 SACK (確保掉包時能精準重傳)", set_sack, true),
        step("RTT Resiliency -> 高延遲仍可存活", set_non_sack_rtt_resiliency, true),
        step("InitialRTO=900ms -> 200ping安全+長KB", set_initial_rto, 900),
        step("CUBIC 擁塞控制 (高ping穩定)", set_congestion_provider, "cubic"),
        step("啟用 ECN (減少丟包觸發的退讓)", set_ecn, true),
        step("啟用 Timestamps (精準RTT，高ping必要)", set_timestamps, true),
        step("RSC 關閉 (確保每個封包獨立)", set_rsc, false),
        step("NIC 大緩衝區 4096 -> 穩定延遲堆疊", set_adapter_properties, guid, false, false, false, false, 4096, 4096),
        step("EEE 停用 (杜絕省電延遲)", set_adapter_eee_green, guid, true),
        step("SystemResponsiveness=0", set_system_responsiveness, true),
        step("遊戲高 Priority", set_game_priority, true),
        step("Timer 1ms -> 穩定延遲而非超高精度", set_timer_resolution, true, 1),
        step("停用 NDU", set_ndu_disabled, true),
        step("Minecraft 高優先", boost_process_priority_if_running, "javaw.exe", "high"),
        step("Minecraft 使用高效能核心", set_process_affinity, "javaw.exe", "high_perf_core"),
    };
}

operations profile_operations(Profile profile, const std::string& guid) {
    // There is no `default`, so that a compiler can warn when a new enumerator has no case.
    switch (profile) {
        case Profile::recommended:
            return apply_profile_recommended(guid);
        // This is the list above, not the switch `set_extreme_low_latency_profile`, which the list
        // does not run.
        case Profile::low_latency:
            return apply_profile_extreme_low_latency(guid);
        case Profile::stability:
            return apply_profile_maximum_stability(guid);
        case Profile::kb_delay:
            return apply_profile_maximize_kb(guid);
    }
    // Reached only by a number cast to `Profile` that is no enumerator. The caller then gets an
    // empty list and has nothing to run.
    return {};
}

}  // namespace core
