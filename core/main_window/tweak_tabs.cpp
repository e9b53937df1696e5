#include "core/main_window/tweak_tabs.h"

#include <string>
#include <string_view>

#include "core/main_window/element_keys.h"
#include "core/startup/language.h"

namespace core {
namespace {

using namespace platform::forms;

Text label(std::string_view text_key) {
    return {.text = t(APP_LANG, text_key)};
}

class TabBuilder {
public:
    explicit TabBuilder(const Values& initial) : initial_(initial) {}

    [[nodiscard]] Layout basic() const {
        const bool qos_is_off = !initial_.flag(keys::QOS_SCHEDULER);
        return {
            {box("-TCP_NODELAY-", "chk.tcp_nodelay")},
            {box("-TCP_ACK_FREQ-", "chk.tcp_ack_freq")},
            {box("-PING_OPTIMIZATIONS-", "chk.ping_optimizations")},
            {box("-THROTTLING-", "chk.throttling")},
            {box(keys::QOS_SCHEDULER, "chk.qos_scheduler", {.raises_event = true})},
            {label("chk.qos_app"), field(keys::QOS_APP, {.size = {20, 1}, .disabled = qos_is_off})},
            {label("chk.qos_dscp"), field(keys::QOS_DSCP, {.size = {5, 1}, .disabled = qos_is_off})},
            {label("chk.qos_dscp_note")},
        };
    }

    [[nodiscard]] Layout tcp() const {
        return {
            {box("-AUTO_TUNING-", "chk.auto_tuning")},
            {box("-ECN-", "chk.ecn")},
            {box("-TIMESTAMPS-", "chk.timestamps")},
            {box("-CHIMNEY-", "chk.chimney")},
            {box("-SCALING-", "chk.scaling")},
            {box("-MEDIA_SENSING-", "chk.media_sensing")},
            {box("-RSS-", "chk.rss")},
            {box("-RSC-", "chk.rsc")},
        };
    }

    [[nodiscard]] Layout system() const {
        return {
            {box("-SYSTEM_RESPONSIVENESS-", "chk.system_responsiveness")},
            {box("-GAME_PRIORITY-", "chk.game_priority")},
            {box("-MINECRAFT_KB_DELAY-", "chk.minecraft_kb_delay", {.text_colour = "yellow"})},
            {box("-EXTREME_DELAY-", "chk.extreme_delay", {.text_colour = "magenta"})},
            {label("chk.max_conn"), field("-MAX_CONN-", {.size = {10, 1}})},
            {label("chk.initial_rto"), field("-INITIAL_RTO-", {.size = {10, 1}})},
            {box("-TIMER_RESOLUTION-", "chk.timer_resolution", {.text_colour = "yellow"})},
            {box("-DELIVERY_OPTIMIZATION-", "chk.delivery_optimization")},
            {box("-BACKGROUND_APPS-", "chk.background_apps")},
            {box("-EXTREME_LOW_LAT-", "chk.extreme_low_lat", {.text_colour = "cyan"})},
        };
    }

    [[nodiscard]] Layout adapter() const {
        return {
            {box("-NETBIOS-", "chk.netbios")},
            {Separator{}},
            {label("chk.hardware_offload")},
            {box("-LSO-", "chk.lso")},
            {box("-INTERRUPT_MODERATION-", "chk.interrupt_moderation")},
            {box("-TCP_CHECKSUM_OFFLOAD-", "chk.tcp_checksum_offload")},
            {box("-UDP_CHECKSUM_OFFLOAD-", "chk.udp_checksum_offload")},
        };
    }

    [[nodiscard]] Layout advanced_network() const {
        return {
            {Text{
                .text = t(APP_LANG, "app.tabs.advnet"), .font = {"Helvetica", 12}, .centred = true, .stretches = true}},
            {Separator{}},
            {box("-DNS_CACHE_OPTIMIZATION-", "chk.dns_cache_optimization",
                 {.tooltip = "優化DNS快取設定，減少DNS查詢延遲"})},
            {label("chk.dns_cache_note")},
            {Separator{}},
            {box("-NETWORK_BUFFER_OPTIMIZATION-", "chk.network_buffer_optimization",
                 {.tooltip = "優化網路緩衝區設定，提高數據傳輸效率"})},
            {label("chk.network_buffer_note")},
            {Separator{}},
            {box("-TCP_CONNECTION_OPTIMIZATION-", "chk.tcp_connection_optimization",
                 {.tooltip = "優化TCP連接設定，提高連接穩定性"})},
            {label("chk.tcp_connection_note")},
            {Separator{}},
            {box("-FAST_OPEN-", "chk.fast_open")},
            {box("-NONSACK_RTT-", "chk.nonsack_rtt")},
            {label("chk.max_syn_retx"), field("-MAX_SYNRETX_VAL-", {.size = {4, 1}}),
             box("-MAX_SYNRETX-", "chk.max_syn_retx_apply")},
        };
    }

private:
    // The last argument of these two holds whatever else sets the element apart.
    [[nodiscard]] CheckBox box(const std::string& key, std::string_view text_key, CheckBox element = {}) const {
        element.key = key;
        element.caption = t(APP_LANG, text_key);
        element.ticked = initial_.flag(key);
        return element;
    }

    [[nodiscard]] Input field(const std::string& key, Input element) const {
        element.key = key;
        element.text = initial_.text(key);
        return element;
    }

    const Values& initial_;
};

}  // namespace

TabGroup tweak_tabs(const Values& initial) {
    const TabBuilder tabs(initial);
    return {{
        {t(APP_LANG, "app.tabs.basic"), tabs.basic()},
        {t(APP_LANG, "app.tabs.tcp"), tabs.tcp()},
        {t(APP_LANG, "app.tabs.system"), tabs.system()},
        {t(APP_LANG, "app.tabs.nic"), tabs.adapter()},
        {t(APP_LANG, "app.tabs.advnet"), tabs.advanced_network()},
    }};
}

}  // namespace core
