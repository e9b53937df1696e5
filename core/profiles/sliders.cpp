#include "core/profiles/sliders.h"

#include <cmath>
#include <stdexcept>

#include "core/profiles/integer_part.h"
#include "core/profiles/setters.h"

namespace core {
namespace {

struct SliderTuning {
    int tcp_del_ack_ticks;
    int tcp_ack_freq;
    int buffer_size;
    int initial_rto_ms;
    int data_retx;
    int conn_retx;
    bool use_kb_multimedia_profile;
    bool force_packet_flush;
    bool interrupt_moderation_disable;
    bool hardware_offloads_disable;
    bool rsc_enable;
    const char* pacing;
};

// Rises slowly at first, so that the lower half of a slider gives the finer control.
double _interpolate(double slider_val, double min_out, double max_out, double power = 1.5) {
    if (!std::isfinite(slider_val) || slider_val < 0) {
        throw std::invalid_argument("a slider's position must be a finite number of 0 or more");
    }
    return min_out + std::pow(slider_val / 100.0, power) * (max_out - min_out);
}

int ack_frequency(double delay) {
    if (delay < 30) {
        return 1;
    }
    return delay < 60 ? 2 : integer_part(_interpolate(delay, 3, 5));
}

// Batching packets makes hits register steadily; sending each by itself makes them early.
void set_batching(SliderTuning& tuning, bool batch) {
    tuning.hardware_offloads_disable = !batch;
    tuning.interrupt_moderation_disable = !batch;
    tuning.force_packet_flush = !batch;
    tuning.rsc_enable = batch;
}

SliderTuning tune_for_positions(double delay, double hitreg) {
    SliderTuning tuning{
        .tcp_del_ack_ticks = integer_part(_interpolate(delay, 0, 16)),
        .tcp_ack_freq = ack_frequency(delay),
        .buffer_size = integer_part(_interpolate(hitreg, 256, 4096, 1.8)),
        .initial_rto_ms = integer_part(_interpolate(hitreg, 500, 1200)),
        .data_retx = integer_part(_interpolate(hitreg, 8, 14)),
        .conn_retx = integer_part(_interpolate(hitreg, 4, 7)),
        .use_kb_multimedia_profile = (delay > 80),
        .force_packet_flush = (delay < 40),
        .interrupt_moderation_disable = (delay < 50),
        .hardware_offloads_disable = (hitreg < 30),
        .rsc_enable = (delay > 90),
        .pacing = delay < 50 ? "off" : "internet",
    };
    // Near its ends, hit registration overrules the delay.
    if (hitreg > 80) {
        set_batching(tuning, true);
        tuning.buffer_size = 4096;
    } else if (hitreg < 20) {
        set_batching(tuning, false);
    }
    return tuning;
}

operations slider_steps(const std::string& guid, const SliderTuning& tuning) {
    return {
        step("TCP 核心", set_tcp_parameters, guid, 1, tuning.tcp_ack_freq, true),
        step("額外 Nagle 保險", set_nagle_per_interface, guid, true),
        step("TCP 確認延遲", set_tcp_delayed_ack, guid, tuning.tcp_del_ack_ticks),
        step("InitialRTO", set_initial_rto, tuning.initial_rto_ms),
        step("重傳次數", set_tcp_retransmission_aggressiveness, tuning.data_retx, tuning.conn_retx),
        step("封包刷新", set_force_packet_flush, tuning.force_packet_flush),
        step("Socket 層刷新", set_afd_buffering_parameters, tuning.force_packet_flush),
        step("擁塞控制", set_congestion_provider, "cubic"),
        step("快速重傳", set_tcp_max_dup_acks, 1),
        step("SACK", set_sack, true),
        step("ECN", set_ecn, true),
        step("RTT 彈性", set_non_sack_rtt_resiliency, true),
        step("SYN 重傳", set_max_syn_retransmissions, 2),
        step("Timestamps (200ping必要)", set_timestamps, true),
        step("網卡屬性", set_adapter_properties, guid, tuning.hardware_offloads_disable,
             tuning.interrupt_moderation_disable, tuning.hardware_offloads_disable, tuning.hardware_offloads_disable,
             tuning.buffer_size, tuning.buffer_size),
        step("中斷調節", set_interrupt_moderation, guid, tuning.interrupt_moderation_disable),
        step("RSC", set_rsc, tuning.rsc_enable),
        step("RSS", set_rss, true),
        step("停用節能", set_adapter_eee_green, guid, true),
        step("排程器", set_kb_delay_multimedia_profile, tuning.use_kb_multimedia_profile),
        step("封包步調", set_pacing_profile, tuning.pacing),
        step("停用自動調整", set_auto_tuning, true),
        step("禁用節流", set_network_throttling, true),
        step("響應優先", set_system_responsiveness, true),
        step("遊戲優先", set_game_priority, true),
        step("計時器 0.5ms", set_timer_resolution, true, 0.5),
        step("DSCP EF", set_dscp_for_java_family, GAME_DSCP, true),
        step("QoS", set_qos_scheduler, true),
        step("停用 LLMNR", set_llmnr, true),
        step("停用 NetBIOS", set_netbios, guid, false),
        step("停用 NDU", set_ndu_disabled, true),
        step("停用 Scaling Heuristics", set_scaling_heuristics, false),
        step("停用 Chimney", set_tcp_chimney, false),
        step("TCP Fast Open", set_tcp_fast_open, true),
        step("DNS 快取", set_dns_cache_optimization, true),
        step("AFD 動態 Backlog", set_network_buffer_optimization, true),
        step("TCP 連線優化 (Tcp1323Opts=3)", set_tcp_connection_optimization, true),
        step("TCP全局極限", set_tcp_global_aggressive, true),
        step("端口範圍", set_dynamic_port_range_ipv4, true, DYNAMIC_PORT_START, DYNAMIC_PORT_NUM),
        step("最大連線", set_tcp_max_connections, 65534),
        step("MC 高優先級", boost_process_priority_if_running, "javaw.exe", "high"),
        step("MC 綁定核心", set_process_affinity, "javaw.exe", "high_perf_core"),
        step("NIC流量控制關", set_nic_flow_control, guid, true),
        step("NIC進階極限", set_nic_advanced_aggressive, guid, true),
        step("停用 Media Sensing", set_media_sensing, false),
    };
}

}  // namespace

errors apply_slider_settings(const std::string& guid, double delay_value, double hitreg_value) {
    return _apply_settings(slider_steps(guid, tune_for_positions(delay_value, hitreg_value)));
}

}  // namespace core
