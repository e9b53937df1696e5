#include "core/adapters/driver_properties.h"

#include <cstddef>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "core/adapters/discovery.h"
#include "platform/console.h"
#include "platform/error.h"
#include "platform/registry.h"

namespace core {
namespace {

// Drivers read their properties as texts, numbers too.
struct Property {
    std::string_view name;
    int value;
};

// Drivers differ in what they call a feature, so most tweaks try several names and are content with one.
enum class Needs { any_write, every_write };

struct DriverTweak {
    std::vector<Property> properties;
    Needs needs = Needs::any_write;
    std::string done;
    setter_result without_adapter;
    std::string_view failure_prefix;
};

void write_properties(const platform::RegistryKey& key, const DriverTweak& tweak) {
    std::size_t refused = 0;
    for (const auto& property : tweak.properties) {
        try {
            key.set(property.name, std::to_string(property.value));
        } catch (const platform::Error&) {
            ++refused;
            if (tweak.needs == Needs::every_write || refused == tweak.properties.size()) {
                throw;
            }
        }
    }
}

setter_result tweak_driver(const std::string& guid, const DriverTweak& tweak) {
    return guarded(tweak.failure_prefix, [&]() -> setter_result {
        const auto driver_key = find_driver_key(guid);
        if (!driver_key) {
            return tweak.without_adapter;
        }
        write_properties(platform::open_for_writing(*driver_key), tweak);
        return {true, tweak.done};
    });
}

constexpr int OFF = 0;
constexpr int ON = 1;
constexpr int RECEIVE_AND_TRANSMIT = 3;

constexpr int STANDARD_FRAME_BYTES = 1514;
constexpr int AUTO_NEGOTIATION = 0;

}  // namespace

setter_result set_adapter_properties(const std::string& guid, bool lso_disable, bool moderation_disable,
                                     bool tcp_checksum_disable, bool udp_checksum_disable, int rx_buffers,
                                     int tx_buffers) {
    const DriverTweak tweak{
        .properties = {{"*LsoV2IPv4", lso_disable ? OFF : ON},
                       {"*InterruptModeration", moderation_disable ? OFF : ON},
                       {"*TCPChecksumOffloadIPv4", tcp_checksum_disable ? OFF : RECEIVE_AND_TRANSMIT},
                       {"*UDPChecksumOffloadIPv4", udp_checksum_disable ? OFF : RECEIVE_AND_TRANSMIT},
                       {"*ReceiveBuffers", rx_buffers},
                       {"*TransmitBuffers", tx_buffers}},
        .needs = Needs::every_write,
        .done = fmt::format("NIC {} properties updated (Buffers: RX={}, TX={}).", guid, rx_buffers, tx_buffers),
        .without_adapter = {false, "Could not find the specified network adapter GUID."},
        .failure_prefix = "Failed to set adapter properties: ",
    };
    return tweak_driver(guid, tweak);
}

setter_result set_adapter_rss(const std::string& guid, bool enable) {
    const int state = enable ? ON : OFF;
    const DriverTweak tweak{
        .properties = {{"*RSS", state}, {"RSS", state}},
        .done = "NIC RSS 設定已更新。",
        .without_adapter = {false, "找不到指定的網路介面卡或不支援 RSS。"},
        .failure_prefix = "設定 NIC RSS 失敗：",
    };
    return tweak_driver(guid, tweak);
}

setter_result set_interrupt_moderation(const std::string& guid, bool disable) {
    const int state = disable ? OFF : ON;
    const DriverTweak tweak{
        .properties = {{"*InterruptModeration", state}, {"ITR", state}, {"*ITR", state}},
        .done = fmt::format("網卡 {} 的中斷調節已更新。", guid),
        .without_adapter = {true, "未找到可設定的中斷調節選項，已跳過。"},
        .failure_prefix = "設定中斷調節失敗: ",
    };
    return tweak_driver(guid, tweak);
}

setter_result set_nic_flow_control(const std::string& guid, bool disable) {
    const int state = disable ? OFF : RECEIVE_AND_TRANSMIT;
    const DriverTweak tweak{
        .properties = {{"*FlowControl", state}, {"FlowControl", state}, {"FlowControlCap", state}},
        .done = disable ? "NIC 流量控制已停用。" : "NIC 流量控制已還原。",
        .without_adapter = {true, "未找到流量控制選項，已跳過。"},
        .failure_prefix = "設定流量控制失敗: ",
    };
    return tweak_driver(guid, tweak);
}

setter_result set_nic_advanced_aggressive(const std::string& guid, bool enable) {
    const int delays = enable ? OFF : ON;
    const DriverTweak tweak{
        .properties = {{"*JumboPacket", STANDARD_FRAME_BYTES},
                       {"ReceiveThrottleEnable", delays},
                       {"*InterruptModeration", delays},
                       {"WaitAutoNegComplete", delays},
                       {"SpeedDuplex", AUTO_NEGOTIATION},
                       {"EnableAdaptiveIFS", delays}},
        .done = enable ? "NIC 進階極限設定已啟用。" : "NIC 進階極限設定已還原。",
        .without_adapter = {true, "未找到 NIC 進階設定，已跳過。"},
        .failure_prefix = "設定 NIC 進階失敗: ",
    };
    return tweak_driver(guid, tweak);
}

setter_result set_adapter_eee_green(const std::string& guid, bool disable) {
    const int state = disable ? OFF : ON;
    const DriverTweak tweak{
        .properties = {{"*EEE", state},
                       {"EEE", state},
                       {"EEELinkAdvertisement", state},
                       {"EnableGreenEthernet", state}},
        .done = "NIC EEE/Green 設定已更新。",
        .without_adapter = {true, "未找到可設定的 EEE/Green 項，已跳過。"},
        .failure_prefix = "設定 NIC EEE/Green 失敗：",
    };
    return tweak_driver(guid, tweak);
}

setter_result set_interrupt_affinity(const std::string& /*guid*/, const std::string& /*process_name_hint*/) {
    platform::print_line(
        "注意：中斷綁定 (Interrupt Affinity) 是一個高度複雜的操作，通常需要手動設定或專用工具。此處僅為邏輯示意。");
    return {true, "中斷綁定為進階操作，已標記為執行（無實際操作）。"};
}

}  // namespace core
