/*
 * Turns three measurements of the line and a goal into an ordered list of tuning steps, and runs
 * none of them. The measurements are checked and raised to their lower bounds first, then they
 * decide the initial RTO, the retransmission counts and the timestamps. The other values that vary
 * come from a constant table with a column for each goal. A goal's number is its index, so the
 * enum, the texts and each table row must keep the same order. The labels are looked up while the
 * list is built, so a later change of language does not reach them.
 */
#include "core/profiles/dynamic_plan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <stdexcept>

#include "core/profiles/integer_part.h"
#include "core/profiles/setters.h"
#include "core/startup/language.h"

namespace core {
namespace {

using fmt::arg;

// One value for each goal, in the order of the enum.
template <typename Value>
struct ByGoal {
    // A row with fewer than five values still compiles and fills the rest with zero, false or
    // null, so a new goal needs a larger array and a value in each row.
    std::array<Value, 5> values;

    // `at` throws `std::out_of_range` for a number cast to `Goal` that has no column, where plain
    // indexing would read past the row.
    constexpr Value operator[](Goal goal) const { return values.at(static_cast<std::size_t>(goal)); }
};

// clang-format off
constexpr ByGoal<std::string_view> GOAL_TEXTS{"low_latency", "hitreg_priority", "stability", "kb_delay", "balanced"};

// Read down a column to see one goal: `kb_delay` is number 3, so it takes the fourth value of each
// row, such as 0, 5 and 16 from the first three. A new row needs its initialiser here, or the
// constant does not compile.
constexpr struct {
    //                                        low latency  hit reg.    stability   KB delay    balanced
    ByGoal<int>         tcp_nodelay           {1,          1,          1,          0,          1};
    ByGoal<int>         tcp_ack_freq          {1,          1,          1,          5,          2};
    ByGoal<int>         tcp_del_ack_ticks     {0,          0,          0,          16,         6};
    // Multiplies the estimated delay. On a long path a factor below 3.5 is raised to 3.5, so the
    // 3.0 entries count only up to a ping of 150.
    ByGoal<double>      initial_rto_factor    {3.0,        3.5,        4.0,        3.5,        3.0};
    // This row and the next are starting counts, to which the loss is added. The SYN count below
    // them is used as it stands.
    ByGoal<int>         data_retx             {12,         12,         14,         12,         12};
    ByGoal<int>         conn_retx             {6,          6,          7,          6,          6};
    ByGoal<int>         max_syn_retx          {2,          2,          3,          2,          2};
    ByGoal<const char*> pacing                {"off",      "lowdelay", "internet", "internet", "lowdelay"};
    // True asks for a window of 10, false for 2.
    ByGoal<bool>        iw10                  {true,       true,       false,      false,      true};
    ByGoal<int>         ttl                   {64,         64,         128,        128,        128};
    ByGoal<bool>        force_flush           {true,       true,       false,      false,      false};
    ByGoal<bool>        pmtu_bhd              {false,      false,      true,       true,       false};
    // Fills three of the four switches of `set_adapter_properties`. The second of the four is
    // `interrupt_mod`.
    ByGoal<bool>        offloads              {true,       false,      false,      false,      false};  // true: off
    ByGoal<bool>        interrupt_mod         {true,       false,      false,      false,      false};  // true: off
    ByGoal<bool>        rsc                   {false,      false,      true,       false,      true};
    ByGoal<int>         rx_buf                {1024,       2048,       4096,       2048,       2048};
    ByGoal<int>         tx_buf                {1024,       2048,       4096,       2048,       2048};
    ByGoal<bool>        kb_multimedia_profile {false,      false,      false,      true,       false};
} PROFILES;
// clang-format on

// What the quality of the line decides.
struct LineTuning {
    // In milliseconds, from 20 to 5000.
    int initial_rto;
    int data_retx;
    int conn_retx;
    bool timestamps;
};

// The check has to come before `std::max`, which would turn NaN into `lowest` without a word and
// let positive infinity through.
double at_least(double lowest, double measurement) {
    if (!std::isfinite(measurement)) {
        throw std::invalid_argument("ping, jitter and loss must be finite numbers");
    }
    return std::max(lowest, measurement);
}

// With a ping of 200, a jitter of 10, a loss of 2 and `low_latency`, the base is 200 + 25 + 20 =
// 245 and the factor 3.5. That makes 857.5, cut to 857, with 12 + 2 = 14 data and 6 + 1 = 7
// connection retransmissions, and timestamps on.
LineTuning tune_for_line(double ping_ms, double jitter_ms, double loss_pct, Goal goal) {
    const bool long_path = ping_ms > 150;
    // The 0.0 leaves the table's factor alone on a shorter path. It is a lower bound, so the 4.0
    // of `stability` stays 4.0 on a long one.
    const double factor = std::max(PROFILES.initial_rto_factor[goal], long_path ? 3.5 : 0.0);
    const double base_rto = ping_ms + 2.5 * jitter_ms + 10 * loss_pct;
    // The limits apply after the multiplication: a ping of 1 without jitter or loss gives 3 at a
    // factor of 3.0, which becomes 20. Loss counts in whole steps, so 1.9 adds 1 to the data count
    // and nothing to the connection count.
    return {
        .initial_rto = integer_part(std::clamp(base_rto * factor, 20.0, 5000.0)),
        .data_retx = integer_part(PROFILES.data_retx[goal] + std::trunc(loss_pct)),
        .conn_retx = integer_part(PROFILES.conn_retx[goal] + std::trunc(loss_pct / 2)),
        .timestamps = ping_ms > 80,
    };
}

std::string on_or_off(bool on) {
    return _t(on ? "status.enabled" : "status.disabled");
}

// Take the retransmission counts from `line`, because the table's rows of those names lack the
// loss. Steps with literal arguments are the same for each goal.
operations plan_steps(const std::string& guid, const LineTuning& line, Goal goal) {
    const auto& p = PROFILES;
    const bool wide_ports = goal == Goal::stability;
    return {
        step(_t("plan.tcp_core", arg("nodelay", p.tcp_nodelay[goal]), arg("ackfreq", p.tcp_ack_freq[goal])),
             set_tcp_parameters, guid, p.tcp_nodelay[goal], p.tcp_ack_freq[goal], true),
        step(_t("plan.tcp_delayed_ack", arg("ticks", p.tcp_del_ack_ticks[goal])), set_tcp_delayed_ack, guid,
             p.tcp_del_ack_ticks[goal]),
        step(_t("plan.initial_rto", arg("rto", line.initial_rto)), set_initial_rto, line.initial_rto),
        step(_t("plan.tcp_retransmissions", arg("data", line.data_retx), arg("conn", line.conn_retx)),
             set_tcp_retransmission_aggressiveness, line.data_retx, line.conn_retx),
        step(_t("plan.max_syn_retrans", arg("count", p.max_syn_retx[goal])), set_max_syn_retransmissions,
             p.max_syn_retx[goal]),
        step(_t("plan.fast_retransmit_trigger"), set_tcp_max_dup_acks, 1),
        step(_t("plan.enable_nonsack_rtt"), set_non_sack_rtt_resiliency, true),
        step(_t("plan.enable_sack"), set_sack, true),
        step(_t("plan.congestion_provider", arg("provider", "CUBIC")), set_congestion_provider, "cubic"),
        step(_t("plan.pacing_profile", arg("pacing", p.pacing[goal])), set_pacing_profile, p.pacing[goal]),
        step(_t("plan.initial_congestion_window", arg("iw", _t(p.iw10[goal] ? "status.enabled" : "status.default"))),
             set_initial_congestion_window, p.iw10[goal] ? 10 : 2),
        step(_t("plan.tcp_protocol_parameters", arg("ttl", p.ttl[goal]), arg("buffer", on_or_off(true))),
             set_tcp_protocol_parameters, p.ttl[goal], true, p.pmtu_bhd[goal], false),
        step(_t("plan.dns_cache"), set_dns_cache_optimization, true),
        step(_t("plan.force_packet_flush", arg("status", on_or_off(p.force_flush[goal]))), set_afd_buffering_parameters,
             p.force_flush[goal]),
        step(_t("plan.dynamic_port_range", arg("status", _t(wide_ports ? "status.optimized" : "status.default"))),
             set_dynamic_port_range_ipv4, wide_ports, DYNAMIC_PORT_START, DYNAMIC_PORT_NUM),
        step(_t("plan.disable_ndu"), set_ndu_disabled, true),
        step(_t("plan.disable_llmnr"), set_llmnr, true),
        step(_t("plan.nic_properties", arg("offload", p.offloads[goal] ? "CPU" : "NIC"), arg("buffer", p.rx_buf[goal])),
             set_adapter_properties, guid, p.offloads[goal], p.interrupt_mod[goal], p.offloads[goal], p.offloads[goal],
             p.rx_buf[goal], p.tx_buf[goal]),
        step(_t("plan.enable_rss"), set_rss, true),
        step(_t("plan.rsc_status", arg("status", on_or_off(p.rsc[goal]))), set_rsc, p.rsc[goal]),
        step(_t("plan.disable_eee"), set_adapter_eee_green, guid, true),
        step(_t("plan.disable_netbios"), set_netbios, guid, false),
        step(_t("plan.force_qos"), set_qos_scheduler, true),
        step(_t("plan.set_dscp"), set_dscp_for_java_family, GAME_DSCP, true),
        step(_t("plan.disable_auto_tuning"), set_auto_tuning, true),
        step(_t("plan.ecn_status", arg("status", on_or_off(true))), set_ecn, true),
        step(_t("plan.timestamp_status", arg("status", on_or_off(line.timestamps))), set_timestamps, line.timestamps),
        step(_t("plan.disable_chimney"), set_tcp_chimney, false),
        step(_t("plan.disable_scaling_heuristics"), set_scaling_heuristics, false),
        step(_t("plan.disable_media_sensing"), set_media_sensing, false),
        step(_t("plan.enable_fast_open"), set_tcp_fast_open, true),
        step(_t(p.kb_multimedia_profile[goal] ? "plan.kb_multimedia_profile" : "plan.default_multimedia_profile"),
             set_kb_delay_multimedia_profile, p.kb_multimedia_profile[goal]),
        step(_t("plan.cpu_affinity"), set_process_affinity, "javaw.exe", "high_perf_core"),
    };
}

}  // namespace

// The position of the text in the array becomes the enumerator: "stability" is found at 2, which
// is `Goal::stability`.
Goal goal_from_text(std::string_view text) {
    const auto& texts = GOAL_TEXTS.values;
    const auto* const found = std::ranges::find(texts, text);
    return found == texts.end() ? Goal::balanced : static_cast<Goal>(found - texts.begin());
}

operations generate_dynamic_profile(const std::string& guid, double ping_ms, double jitter_ms, double loss_pct,
                                    Goal goal) {
    // Bad measurements throw here, before a step exists, so the caller gets a whole plan or none.
    const auto line = tune_for_line(at_least(1, ping_ms), at_least(0, jitter_ms), at_least(0, loss_pct), goal);
    return plan_steps(guid, line, goal);
}

}  // namespace core
