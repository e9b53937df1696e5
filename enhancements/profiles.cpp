#include "enhancements/profiles.h"

#include "core/profiles/setters.h"
#include "enhancements/mtu.h"
#include "enhancements/system_operations.h"

namespace enhancements {
namespace {

using core::step;

core::errors run_profile(const std::string& guid, core::operations steps) {
    const auto mtu_logs = _apply_mtu(guid);

    const auto shared_steps = _common_system_ops(guid);
    steps.insert(steps.end(), shared_steps.begin(), shared_steps.end());
    auto lines = core::_apply_settings(steps);

    for (const auto& line : mtu_logs) {
        lines.push_back("[MTU] " + line);
    }
    return lines;
}

}  // namespace

core::errors apply_profile_recommended_v2(const std::string& guid) {
    const core::operations own_steps{
        step("★ TcpNoDelay=1(攻擊零延遲) + AckFreq=2(Ping穩定+適度KB)", core::set_tcp_parameters, guid, 1, 2, true),
        step("★ 額外 Nagle 保險 (TCPNoNagle=1)", core::set_nagle_per_interface, guid, true),
        step("★ AFD 快速路徑", core::set_force_packet_flush, true),
        step("★ Socket 緩衝禁用 → 攻擊封包立即送出", core::set_afd_buffering_parameters, true),
        step("★ 中斷調節停用 → 零延遲處理", core::set_interrupt_moderation, guid, true),
        step("★★ DupAcks=1 → 一有掉包就重傳", core::set_fast_hit_reg, true),
        step("★★ SACK", core::set_sack, true),
        step("★★ ECN", core::set_ecn, true),
        step("★★ RTT 彈性", core::set_non_sack_rtt_resiliency, true),
        step("★★ 重傳 14/7 (200ping最強HitReg)", core::set_tcp_retransmission_aggressiveness, 14, 7),
        step("★★ RTO=600ms (v10.1最佳值)", core::set_initial_rto, 600),
        step("★★ Cubic (高ping穩定)", core::set_congestion_provider, "cubic"),
        step("★★ SYN 重傳", core::set_max_syn_retransmissions, 2),
        step("★★ Timestamps 精準RTT", core::set_timestamps, true),
        step("NIC: LSO關+中斷關+Checksum開+Buf=2048", core::set_adapter_properties, guid, true, true, false, false,
             2048, 2048),
        step("RSS", core::set_rss, true),
        step("RSC 關", core::set_rsc, false),
        step("Pacing 關", core::set_pacing_profile, "off"),
        step("✦ DelAckTicks=4 + AckFreq=2 → Ping穩定 + 適度KB", core::set_tcp_delayed_ack, guid, 4),
    };
    return run_profile(guid, own_steps);
}

core::errors apply_profile_low_latency_v2(const std::string& guid) {
    const core::operations own_steps{
        step("★ TcpNoDelay=1 + AckFreq=1 → 全部立即", core::set_tcp_parameters, guid, 1, 1, true),
        step("★ 額外 Nagle 保險", core::set_nagle_per_interface, guid, true),
        step("★ AFD 快速路徑", core::set_force_packet_flush, true),
        step("★ Socket 緩衝禁用", core::set_afd_buffering_parameters, true),
        step("★ 中斷調節停用", core::set_interrupt_moderation, guid, true),
        step("★ DelAckTicks=0 → 零KB", core::set_tcp_delayed_ack, guid, 0),
        step("★★ DupAcks=1 → 一有掉包就重傳", core::set_fast_hit_reg, true),
        step("★★ SACK", core::set_sack, true),
        step("★★ ECN", core::set_ecn, true),
        step("★★ RTT 彈性", core::set_non_sack_rtt_resiliency, true),
        step("★★ 重傳 14/7 (200ping最強HitReg)", core::set_tcp_retransmission_aggressiveness, 14, 7),
        step("★★ RTO=600ms (v10.1最佳值)", core::set_initial_rto, 600),
        step("★★ Cubic (高ping穩定)", core::set_congestion_provider, "cubic"),
        step("★★ SYN 重傳", core::set_max_syn_retransmissions, 2),
        step("★★ Timestamps 精準RTT (高ping必要)", core::set_timestamps, true),
        step("NIC: LSO關+中斷關+Buf=1024", core::set_adapter_properties, guid, true, true, false, false, 1024, 1024),
        step("RSS", core::set_rss, true),
        step("RSC 關", core::set_rsc, false),
        step("Pacing 關", core::set_pacing_profile, "off"),
        step("⚡ 排程器還原高效能", core::set_kb_delay_multimedia_profile, false),
    };
    return run_profile(guid, own_steps);
}

core::errors apply_profile_stability_v2(const std::string& guid) {
    const core::operations own_steps{
        step("★★★ DupAcks=1 → 一有掉包就重傳", core::set_fast_hit_reg, true),
        step("★★★ SACK", core::set_sack, true),
        step("★★★ ECN", core::set_ecn, true),
        step("★★★ RTT 彈性", core::set_non_sack_rtt_resiliency, true),
        step("★★★ 重傳 14/7 → 最大容錯", core::set_tcp_retransmission_aggressiveness, 14, 7),
        step("★★★ RTO=1200ms → 超級耐心(高ping安全)", core::set_initial_rto, 1200),
        step("★★★ Cubic 最穩", core::set_congestion_provider, "cubic"),
        step("★★★ SYN 重傳 3", core::set_max_syn_retransmissions, 3),
        step("★★★ Timestamps 精準RTT", core::set_timestamps, true),
        step("★ TcpNoDelay=1(Nagle OFF!) + AckFreq=1(立即ACK)", core::set_tcp_parameters, guid, 1, 1, true),
        step("★ 額外 Nagle 保險", core::set_nagle_per_interface, guid, true),
        step("★ DelAckTicks=0 → 零KB延遲", core::set_tcp_delayed_ack, guid, 0),
        step("✦ 刷新關 (穩定)", core::set_force_packet_flush, false),
        step("✦ 緩衝開 (穩定)", core::set_afd_buffering_parameters, false),
        step("✦ NIC: 卸載全開+Buf=4096", core::set_adapter_properties, guid, false, false, false, false, 4096, 4096),
        step("✦ 中斷調節開", core::set_interrupt_moderation, guid, false),
        step("RSS", core::set_rss, true),
        step("✦ RSC 開 → 合併減壓", core::set_rsc, true),
        step("✦ Pacing=internet", core::set_pacing_profile, "internet"),
        step("⚡ 排程器還原高效能", core::set_kb_delay_multimedia_profile, false),
    };
    return run_profile(guid, own_steps);
}

core::errors apply_profile_kb_delay_v2(const std::string& guid) {
    const core::operations own_steps{
        step("★ DupAcks=1 → HitReg最佳", core::set_fast_hit_reg, true),
        step("★ SACK", core::set_sack, true),
        step("★ ECN", core::set_ecn, true),
        step("★ RTT 彈性", core::set_non_sack_rtt_resiliency, true),
        step("★ 重傳 14/7 (200ping最強HitReg)", core::set_tcp_retransmission_aggressiveness, 14, 7),
        step("★ Cubic (高ping穩定)", core::set_congestion_provider, "cubic"),
        step("★ SYN 重傳", core::set_max_syn_retransmissions, 2),
        step("★ Timestamps 精準RTT", core::set_timestamps, true),
        step("✦ NIC: 卸載開+Buf=4096", core::set_adapter_properties, guid, false, false, false, false, 4096, 4096),
        step("✦ 中斷調節開", core::set_interrupt_moderation, guid, false),
        step("RSS", core::set_rss, true),
        step("RSC 關", core::set_rsc, false),
        step("✦ 刷新關 → 允許緩衝", core::set_force_packet_flush, false),
        step("✦ 緩衝開 (穩定降低掛包)", core::set_afd_buffering_parameters, false),
        step("✦ Nagle保持開 (增強KB效果)", core::set_nagle_per_interface, guid, false),
        step("✦✦ [KB-1] Games排程=Idle (不覆寫TCP)", core::set_minecraft_kb_delay_optimization, true),
        step("✦✦ [KB-2] KB 排程器降級", core::set_kb_delay_multimedia_profile, true),
        step("✦✦ [KB-3] Nagle開 + AckFreq=5 → ACK 超級延遲", core::set_tcp_parameters, guid, 0, 5, true),
        step("✦✦ [KB-3] DelAckTicks=16 → 極限延遲", core::set_tcp_delayed_ack, guid, 16),
        step("✦✦ [KB-3] RTO=900ms (200ping安全+長KB)", core::set_initial_rto, 900),
    };
    return run_profile(guid, own_steps);
}

}  // namespace enhancements
