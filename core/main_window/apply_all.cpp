#include "core/main_window/apply_all.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "core/adapters/connection_name.h"
#include "core/main_window/element_keys.h"
#include "core/operations/operation.h"
#include "core/profiles/profile_catalog.h"
#include "core/profiles/setters.h"
#include "platform/text.h"

namespace core {
namespace {

using platform::forms::Values;

constexpr int HIGHEST_DSCP = 63;
constexpr int DEFAULT_SYN_RETRANSMISSIONS = 2;
constexpr int ACK_EVERY_SEGMENT = 1;
constexpr int DEFAULT_ACK_FREQUENCY = 2;

struct Numbers {
    int dscp;
    std::int64_t max_connections;
    std::int64_t initial_rto;
    int syn_retransmissions;
};

int saturated(std::int64_t number) {
    using limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(number, limits::min(), limits::max()));
}

std::optional<Numbers> read_numbers(const Values& values) {
    const auto number = [&](const char* key) { return platform::parse_integer(values.text(key)); };
    const auto dscp = number(keys::QOS_DSCP);
    const auto max_connections = number("-MAX_CONN-");
    const auto initial_rto = number("-INITIAL_RTO-");
    const auto syn_retransmissions =
        values.flag("-MAX_SYNRETX-") ? number("-MAX_SYNRETX_VAL-") : DEFAULT_SYN_RETRANSMISSIONS;
    if (!dscp || !max_connections || !initial_rto || !syn_retransmissions) {
        return std::nullopt;
    }
    if (values.flag(keys::QOS_SCHEDULER) && (*dscp < 0 || *dscp > HIGHEST_DSCP)) {
        return std::nullopt;
    }
    return Numbers{saturated(*dscp), *max_connections, *initial_rto, saturated(*syn_retransmissions)};
}

// The steps of tweaks that write each other's values. Those that are switched off have to run first, or they would
// undo what was ticked.
struct Rivals {
    operations off;
    operations on;

    void add(bool ticked, operation entry) { (ticked ? on : off).push_back(std::move(entry)); }
};

Rivals extreme_modes(const std::string& guid, const Values& values) {
    const bool ext_low = values.flag("-EXTREME_LOW_LAT-");
    const bool ext_delay = values.flag("-EXTREME_DELAY-") && !ext_low;
    const auto field = values.text(keys::QOS_APP);
    const auto qos_app = field.empty() ? "javaw.exe" : field;

    Rivals modes;
    modes.add(ext_delay, step("Extreme Delay Mode", set_extreme_delay_profile, guid, qos_app, ext_delay));
    modes.add(ext_low, step("Extreme Low Latency Mode", set_extreme_low_latency_profile, guid, qos_app, ext_low));
    return modes;
}

Rivals scheduler_tweaks(const Values& values) {
    Rivals tweaks;
    const auto add = [&](const char* description, setter_result (*setter)(bool), const char* key) {
        tweaks.add(values.flag(key), step(description, setter, values.flag(key)));
    };
    add("System Responsiveness", set_system_responsiveness, "-SYSTEM_RESPONSIVENESS-");
    add("Game Task Priority", set_game_priority, "-GAME_PRIORITY-");
    add("Minecraft KB Delay Optimization", set_minecraft_kb_delay_optimization, "-MINECRAFT_KB_DELAY-");
    return tweaks;
}

// A box that is negated here says "Disable" of something that its setter enables.
operations stack_tweaks(const NetworkInterface& adapter, const Values& values, const Numbers& numbers) {
    const auto ticked = [&](const char* key) { return values.flag(key); };
    const auto& guid = adapter.guid;
    const auto alias = get_interface_alias_by_guid(guid, adapter.description);
    return {
        step("TCP/IP Parameters", set_tcp_parameters, guid, ticked("-TCP_NODELAY-") ? 1 : 0,
             ticked("-TCP_ACK_FREQ-") ? ACK_EVERY_SEGMENT : DEFAULT_ACK_FREQUENCY, ticked("-PING_OPTIMIZATIONS-")),
        step("Network Throttling", set_network_throttling, ticked("-THROTTLING-")),
        step("QoS DSCP", set_qos_dscp, values.text(keys::QOS_APP), numbers.dscp, ticked(keys::QOS_SCHEDULER)),
        step("QoS Packet Scheduler", set_qos_scheduler, ticked(keys::QOS_SCHEDULER)),
        step("TCP Auto-Tuning", set_auto_tuning, ticked("-AUTO_TUNING-")),
        step("ECN Capability", set_ecn, !ticked("-ECN-")),
        step("TCP Timestamps", set_timestamps, !ticked("-TIMESTAMPS-")),
        step("TCP Chimney Offload", set_tcp_chimney, !ticked("-CHIMNEY-")),
        step("Scaling Heuristics", set_scaling_heuristics, !ticked("-SCALING-")),
        step("Media Sensing", set_media_sensing, !ticked("-MEDIA_SENSING-")),
        step("RSS", set_rss, ticked("-RSS-")),
        step("NIC RSS (Registry)", set_adapter_rss, guid, ticked("-RSS-")),
        step("RSC", set_rsc, ticked("-RSC-")),
        step("NIC RSS/RSC (PowerShell)", set_adapter_rss_rsc_ps, alias, ticked("-RSS-"), ticked("-RSC-")),
    };
}

operations further_tweaks(const std::string& guid, const Values& values, const Numbers& numbers) {
    const auto ticked = [&](const char* key) { return values.flag(key); };
    return {
        step("TCP Max Connections", set_tcp_max_connections, numbers.max_connections),
        step("Initial RTO", set_initial_rto, numbers.initial_rto),
        step("Timer Resolution", set_timer_resolution, ticked("-TIMER_RESOLUTION-"), DEFAULT_TIMER_RESOLUTION_MS),
        step("Delivery Optimization", set_delivery_optimization, ticked("-DELIVERY_OPTIMIZATION-")),
        step("Background Apps", set_background_apps, ticked("-BACKGROUND_APPS-")),
        step("Adapter Properties", set_adapter_properties, guid, ticked("-LSO-"), ticked("-INTERRUPT_MODERATION-"),
             ticked("-TCP_CHECKSUM_OFFLOAD-"), ticked("-UDP_CHECKSUM_OFFLOAD-"), DEFAULT_ADAPTER_BUFFERS,
             DEFAULT_ADAPTER_BUFFERS),
        step("NetBIOS", set_netbios, guid, !ticked("-NETBIOS-")),
        step("DNS Cache Optimization", set_dns_cache_optimization, ticked("-DNS_CACHE_OPTIMIZATION-")),
        step("Network Buffer Optimization", set_network_buffer_optimization, ticked("-NETWORK_BUFFER_OPTIMIZATION-")),
        step("TCP Connection Optimization", set_tcp_connection_optimization, ticked("-TCP_CONNECTION_OPTIMIZATION-")),
        step("TCP Fast Open", set_tcp_fast_open, ticked("-FAST_OPEN-")),
        step("Non-SACK RTT Resiliency", set_non_sack_rtt_resiliency, ticked("-NONSACK_RTT-")),
        step("Max SYN Retransmissions", set_max_syn_retransmissions, numbers.syn_retransmissions),
        step("TCP Retransmissions (Data=2/Conn=2)", set_tcp_retransmission_aggressiveness, 2, 2),
    };
}

operations all_tweaks(const NetworkInterface& adapter, const Values& values, const Numbers& numbers) {
    const auto modes = extreme_modes(adapter.guid, values);
    const auto scheduler = scheduler_tweaks(values);
    operations steps;
    // An extreme mode that is on has the last word.
    for (const auto& group : {modes.off, stack_tweaks(adapter, values, numbers), scheduler.off, scheduler.on,
                              further_tweaks(adapter.guid, values, numbers), modes.on}) {
        steps.insert(steps.end(), group.begin(), group.end());
    }
    return steps;
}

}  // namespace

void apply_all(const Action& action) {
    action.settings.set_active_profile(NO_PROFILE);
    action.settings.save_all_settings(action.values);

    const auto numbers = read_numbers(action.values);
    if (!numbers) {
        show_report("error.invalid_number", "error.invalid_number_msg");
        return;
    }
    const auto failures = _apply_settings(all_tweaks(action.adapter, action.values, *numbers));
    if (failures.empty()) {
        show_report("status.apply_complete", "status.apply_success");
    } else {
        platform::forms::popup_scrolled(
            {"Error", "The following errors occurred while applying settings:\n" + platform::join(failures, "\n")},
            REPORT_SIZE);
    }
    show_status(action.window, action.adapter);
}

}  // namespace core
