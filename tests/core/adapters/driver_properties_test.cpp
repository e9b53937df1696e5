#include "core/adapters/driver_properties.h"

#include "tests/core/setter_cases.h"

namespace core {
namespace {

using namespace simulated;

const std::string GUID = WIRELESS.guid;

struct DriverSetter {
    std::string failure_prefix;
    setter_result without_adapter;
    SetterCases rows;
};

SetterCase row(operation setter_call, std::string success_text, const std::vector<std::string>& names,
               const std::vector<std::string>& texts) {
    KeyLeft key{WIRELESS.driver_key, {}, MissingKey::not_checked};
    for (std::size_t i = 0; i < names.size(); ++i) {
        key.values.emplace_back(names[i], texts.at(i));
    }
    return {std::move(setter_call), std::move(success_text), {key}};
}

DriverSetter offload_setter() {
    const std::vector<std::string> names{
        "*LsoV2IPv4",      "*InterruptModeration", "*TCPChecksumOffloadIPv4", "*UDPChecksumOffloadIPv4",
        "*ReceiveBuffers", "*TransmitBuffers"};
    const auto done = [](const char* buffers) {
        return "NIC " + GUID + " properties updated (Buffers: " + buffers + ").";
    };
    return {"Failed to set adapter properties: ",
            {false, "Could not find the specified network adapter GUID."},
            {row(call(set_adapter_properties, GUID, true, true, false, false, 0, 4096), done("RX=0, TX=4096"), names,
                 {"0", "0", "3", "3", "0", "4096"}),
             row(call(set_adapter_properties, GUID, true, false, true, false, 64, 128), done("RX=64, TX=128"), names,
                 {"0", "1", "0", "3", "64", "128"}),
             row({[] { return set_adapter_properties(GUID, false, false, false, true); }}, done("RX=512, TX=512"),
                 names, {"1", "1", "3", "0", "512", "512"})}};
}

std::vector<DriverSetter> setters_content_with_any_write() {
    const std::vector<std::string> rss{"*RSS", "RSS"};
    const std::vector<std::string> moderation{"*InterruptModeration", "ITR", "*ITR"};
    const std::vector<std::string> flow{"*FlowControl", "FlowControl", "FlowControlCap"};
    const std::vector<std::string> aggressive{"*JumboPacket",        "ReceiveThrottleEnable", "*InterruptModeration",
                                              "WaitAutoNegComplete", "SpeedDuplex",           "EnableAdaptiveIFS"};
    const std::vector<std::string> energy{"*EEE", "EEE", "EEELinkAdvertisement", "EnableGreenEthernet"};
    const auto moderated = "網卡 " + GUID + " 的中斷調節已更新。";
    return {
        {"設定 NIC RSS 失敗：",
         {false, "找不到指定的網路介面卡或不支援 RSS。"},
         {row(call(set_adapter_rss, GUID, true), "NIC RSS 設定已更新。", rss, {"1", "1"}),
          row(call(set_adapter_rss, GUID, false), "NIC RSS 設定已更新。", rss, {"0", "0"})}},
        {"設定中斷調節失敗: ",
         {true, "未找到可設定的中斷調節選項，已跳過。"},
         {row(call(set_interrupt_moderation, GUID, true), moderated, moderation, {"0", "0", "0"}),
          row(call(set_interrupt_moderation, GUID, false), moderated, moderation, {"1", "1", "1"})}},
        {"設定流量控制失敗: ",
         {true, "未找到流量控制選項，已跳過。"},
         {row(call(set_nic_flow_control, GUID, true), "NIC 流量控制已停用。", flow, {"0", "0", "0"}),
          row(call(set_nic_flow_control, GUID, false), "NIC 流量控制已還原。", flow, {"3", "3", "3"})}},
        {"設定 NIC 進階失敗: ",
         {true, "未找到 NIC 進階設定，已跳過。"},
         {row(call(set_nic_advanced_aggressive, GUID, true), "NIC 進階極限設定已啟用。", aggressive,
              {"1514", "0", "0", "0", "0", "0"}),
          row(call(set_nic_advanced_aggressive, GUID, false), "NIC 進階極限設定已還原。", aggressive,
              {"1514", "1", "1", "1", "0", "1"})}},
        {"設定 NIC EEE/Green 失敗：",
         {true, "未找到可設定的 EEE/Green 項，已跳過。"},
         {row(call(set_adapter_eee_green, GUID, true), "NIC EEE/Green 設定已更新。", energy, {"0", "0", "0", "0"}),
          row(call(set_adapter_eee_green, GUID, false), "NIC EEE/Green 設定已更新。", energy, {"1", "1", "1", "1"})}},
    };
}

std::vector<DriverSetter> all_setters() {
    auto setters = setters_content_with_any_write();
    setters.push_back(offload_setter());
    return setters;
}

TEST(DriverProperties, AreWrittenAsTextsIntoThatAdaptersKeyAlone) {
    for (const auto& setter : all_setters()) {
        check_setter(setter.failure_prefix, setter.rows);
    }
}

TEST(DriverProperties, AMissingAdapterIsToldApartFromAMissingClassKey) {
    for (const auto& setter : all_setters()) {
        StartedMachine machine;
        machine.registry.erase(WIRELESS.driver_key);
        const auto before = machine.registry.snapshot();
        EXPECT_EQ(setter.rows[0].call.func(), setter.without_adapter);
        expect_registry(before);

        machine.registry.erase(ADAPTER_CLASS);
        EXPECT_EQ(setter.rows[0].call.func(), (setter_result{false, setter.failure_prefix + NOT_FOUND}));
    }
}

TEST(DriverProperties, RefusedWritesFailOnlyWhenNoneIsLeft) {
    for (const auto& setter : setters_content_with_any_write()) {
        StartedMachine machine;
        auto partly = setter.rows[0];
        auto& values = partly.keys[0].values;
        while (!values.empty()) {
            expect_success(partly);
            machine.registry.deny_value(WIRELESS.driver_key, values.front().name);
            values.erase(values.begin());
            store_stale_values(partly);
        }
        EXPECT_EQ(partly.call.func(), (setter_result{false, setter.failure_prefix + ACCESS_DENIED}));
    }
}

TEST(DriverProperties, OffloadsAndBuffersStopAtTheFirstRefusal) {
    StartedMachine machine;
    machine.registry.deny_value(WIRELESS.driver_key, "*InterruptModeration");
    auto expected = machine.registry.snapshot();
    expected[std::string(WIRELESS.driver_key) + "\\*LsoV2IPv4"] = "0";

    EXPECT_EQ(set_adapter_properties(GUID, true, true, true, true),
              (setter_result{false, "Failed to set adapter properties: Access is denied."}));
    expect_registry(expected);
}

}  // namespace
}  // namespace core
