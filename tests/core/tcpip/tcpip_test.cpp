#include "core/operations/registry_paths.h"
#include "core/tcpip/dns_cache.h"
#include "core/tcpip/global_numbers.h"
#include "core/tcpip/global_switches.h"
#include "core/tcpip/per_interface.h"
#include "core/tcpip/presets.h"
#include "core/tcpip/winsock_buffers.h"
#include "tests/core/setter_cases.h"

namespace core {
namespace {

using simulated::call;
using simulated::check_setter;
using simulated::DELETED;
using simulated::KeyLeft;
using simulated::SetterCases;
using Values = std::vector<simulated::ValueLeft>;
using Tcpip = simulated::MachineTest;

constexpr auto CREATED = simulated::MissingKey::is_created;
const std::string AS_ADMIN = "：\n請以管理員身份執行程式\n錯誤: ";

const std::string GUID = simulated::WIRELESS.guid;
const std::string SERVICES = R"(SYSTEM\CurrentControlSet\Services\)";
const std::string INTERFACE = SERVICES + R"(Tcpip\Parameters\Interfaces\)" + GUID;
const std::string NETBT = SERVICES + R"(NetBT\Parameters\Interfaces\Tcpip_)" + GUID;
const std::string LANMAN = SERVICES + R"(LanmanServer\Parameters)";

std::vector<KeyLeft> global(Values values) {
    return {{TCPIP_PARAMETERS, std::move(values)}};
}

// For a tweak that is undone by deleting all that it wrote.
void check_deleting_switch(setter_result (*setter)(bool), const std::string& failure_prefix, const std::string& applied,
                           const std::string& restored, std::vector<KeyLeft> keys) {
    SetterCases rows{{call(setter, true), applied, keys}};
    for (auto& key : keys) {
        for (auto& value : key.values) {
            value.data = DELETED;
        }
    }
    rows.push_back({call(setter, false), restored, keys});
    check_setter(failure_prefix, rows);
}

TEST_F(Tcpip, SwitchesThatRestoreByDeleting) {
    const auto* hit_reg = "HitReg 快速重傳 (TcpMaxDupAcks=1) 已更新。";
    check_deleting_switch(set_fast_hit_reg, "設定 HitReg 快速重傳失敗：", hit_reg, hit_reg,
                          global({{"TcpMaxDupAcks", 1}}));

    const auto* offload = "Task Offload（系統層）已更新。";
    check_deleting_switch(set_disable_task_offload, "設定 Task Offload 失敗：", offload, offload,
                          global({{"DisableTaskOffload", 1}}));

    check_deleting_switch(set_force_packet_flush, "設定封包強制 Flush 失敗: ", "封包強制 Flush 已 啟用。",
                          "封包強制 Flush 已 還原。",
                          {{AFD_PARAMETERS, {{"FastSendDatagramThreshold", 65535}}, CREATED}});
}

TEST_F(Tcpip, GroupsAreRestoredWholeWhicheverValueIsMissing) {
    check_deleting_switch(set_disable_tcp_buffering, "設定 TCP 緩衝失敗: ", "TCP 緩衝鎖死已 啟用。",
                          "TCP 緩衝鎖死已 還原。",
                          {{TCPIP_PARAMETERS, {{"GlobalMaxTcpWindowSize", 65536}, {"TcpWindowSize", 65536}}, CREATED}});

    const auto* buffers = "網路緩衝區優化設定已更新。";
    const Values backlog{{"FastCopyReceiveThreshold", 2048},
                         {"DynamicBacklogGrowthDelta", 20},
                         {"MaximumDynamicBacklog", 65535},
                         {"MinimumDynamicBacklog", 50},
                         {"EnableDynamicBacklog", 1}};
    check_deleting_switch(set_network_buffer_optimization, "設定網路緩衝區優化失敗" + AS_ADMIN, buffers, buffers,
                          {{AFD_PARAMETERS, backlog}});

    const auto* dns = "DNS快取優化設定已更新。";
    const Values lifetimes{{"MaxCacheEntryTtlLimit", 86400},
                           {"MaxSOACacheEntryTtlLimit", 300},
                           {"NegativeCacheTime", 0},
                           {"NetFailureCacheTime", 0}};
    check_deleting_switch(set_dns_cache_optimization, "設定DNS快取優化失敗" + AS_ADMIN, dns, dns,
                          {{DNSCACHE_PARAMETERS, lifetimes}});

    const Values aggressive{
        {"SynAttackProtect", 0}, {"DefaultTTL", 64}, {"EnablePMTUDiscovery", 1}, {"EnablePMTUBHDetect", 0}};
    check_deleting_switch(set_tcp_global_aggressive, "設定 TCP 全局參數失敗: ", "TCP 全局極限參數已啟用。",
                          "TCP 全局極限參數已還原。",
                          {{TCPIP_PARAMETERS, aggressive}, {LANMAN, {{"IRPStackSize", 32}}, CREATED}});
}

TEST_F(Tcpip, ARefusedDeletionFailsTheRestoreAndUndoesNothing) {
    ASSERT_TRUE(set_dns_cache_optimization(true).success);
    machine.registry.deny_value(DNSCACHE_PARAMETERS, "MaxSOACacheEntryTtlLimit");

    EXPECT_EQ(set_dns_cache_optimization(false),
              (setter_result{false, "設定DNS快取優化失敗" + AS_ADMIN + simulated::ACCESS_DENIED}));
    EXPECT_FALSE(machine.registry.get(DNSCACHE_PARAMETERS, "MaxCacheEntryTtlLimit"));
    EXPECT_EQ(machine.registry.values(DNSCACHE_PARAMETERS).size(), 3U);
}

TEST_F(Tcpip, SwitchesThatRestoreByWriting) {
    const SetterCases sensing{
        {call(set_media_sensing, true), "Media Sensing 設定已更新。", global({{"DisableMediaSense", 0}})},
        {call(set_media_sensing, false), "Media Sensing 設定已更新。", global({{"DisableMediaSense", 1}})},
    };
    check_setter("設定 Media Sensing 失敗" + AS_ADMIN, sensing);

    const SetterCases sack{
        {call(set_sack, true), "SACK 已啟用。", global({{"SackOpts", 1}})},
        {call(set_sack, false), "SACK 已停用。", global({{"SackOpts", 0}})},
    };
    check_setter("設定 SACK 失敗：", sack);

    const SetterCases connection{
        {call(set_tcp_connection_optimization, true), "TCP連接優化設定已更新。",
         global({{"Tcp1323Opts", 3},
                 {"SackOpts", 1},
                 {"DefaultTTL", 64},
                 {"EnablePMTUDiscovery", 1},
                 {"EnablePMTUBHDetect", 1}})},
        {call(set_tcp_connection_optimization, false), "TCP連接優化設定已更新。",
         global({{"Tcp1323Opts", 1},
                 {"SackOpts", 1},
                 {"DefaultTTL", 128},
                 {"EnablePMTUDiscovery", 1},
                 {"EnablePMTUBHDetect", 0}})},
    };
    check_setter("設定TCP連接優化失敗" + AS_ADMIN, connection);
}

TEST_F(Tcpip, ProtocolParametersFollowTheirArguments) {
    const SetterCases rows{
        {call(set_tcp_protocol_parameters, 64, true, false, true),
         "Advanced TCP parameters set (TTL=64, PMTU=Standard, GlobalBuffer=Disabled).",
         global({{"DefaultTTL", 64},
                 {"EnablePMTUDiscovery", 1},
                 {"EnablePMTUBHDetect", 0},
                 {"GlobalMaxTcpWindowSize", 65536},
                 {"TcpWindowSize", 65536}})},
        {call(set_tcp_protocol_parameters, 128, false, true, false),
         "Advanced TCP parameters set (TTL=128, PMTU=Robust, GlobalBuffer=Enabled).",
         global({{"DefaultTTL", 128},
                 {"EnablePMTUDiscovery", 0},
                 {"EnablePMTUBHDetect", 1},
                 {"GlobalMaxTcpWindowSize", DELETED},
                 {"TcpWindowSize", DELETED}})},
    };
    check_setter("Failed to set advanced TCP parameters: ", rows);
}

TEST_F(Tcpip, DeletingANamedParameterSaysWhetherItWasThere) {
    const setter_result at_default{true, "InitialRto 本來就為預設值。"};
    machine.registry.set(TCPIP_PARAMETERS, "InitialRto", 600U);
    EXPECT_EQ(delete_tcpip_parameter("InitialRto"), (setter_result{true, "InitialRto 已成功還原 (刪除)。"}));
    EXPECT_EQ(delete_tcpip_parameter("InitialRto"), at_default);

    machine.registry.deny(TCPIP_PARAMETERS);
    EXPECT_EQ(delete_tcpip_parameter("InitialRto"), (setter_result{false, "還原 InitialRto 失敗：Access is denied."}));

    machine.registry.erase(TCPIP_PARAMETERS);
    EXPECT_EQ(delete_tcpip_parameter("InitialRto"), at_default);
}

TEST_F(Tcpip, ClampedNumbersReportWhatWasWritten) {
    const std::string window = "TCP 初始擁塞視窗 (IW) 已設定為 ";
    const SetterCases windows{
        {call(set_initial_congestion_window, 1), window + "2。", global({{"InitialCongestionWindow", 2}})},
        {call(set_initial_congestion_window, 65), window + "64。", global({{"InitialCongestionWindow", 64}})},
    };
    check_setter("設定 InitialCongestionWindow 失敗: ", windows);

    const std::string tick = "TCP 延遲確認 (TcpDelAckTicks) 已設定為 ";
    const SetterCases ticks{
        {call(set_tcp_delayed_ack, "", -1), tick + "0。", global({{"TcpDelAckTicks", 0}})},
        {call(set_tcp_delayed_ack, GUID, 17), tick + "16。", global({{"TcpDelAckTicks", 16}})},
    };
    check_setter("設定 TcpDelAckTicks 失敗：", ticks);

    const std::string retry = "TCP 重傳參數已設定（資料/連線重傳次數）。";
    const SetterCases retries{
        {call(set_tcp_retransmission_aggressiveness, 14, 0), retry,
         global({{"TcpMaxDataRetransmissions", 10}, {"TcpMaxConnectRetransmissions", 1}})},
        {call(set_tcp_retransmission_aggressiveness, 0, 11), retry,
         global({{"TcpMaxDataRetransmissions", 1}, {"TcpMaxConnectRetransmissions", 10}})},
    };
    check_setter("設定 TCP 重傳參數失敗：", retries);

    const std::string timeout = "TCP 初始重傳逾時 (InitialRTO) 已設定為 ";
    const SetterCases timeouts{
        {call(set_initial_rto, 1), timeout + "20 毫秒。", global({{"InitialRto", 20}})},
        {call(set_initial_rto, 1LL << 32), timeout + "5000 毫秒。", global({{"InitialRto", 5000}})},
        {call(set_initial_rto, 0), "InitialRTO 已還原為 Windows 預設值。", global({{"InitialRto", DELETED}})},
        {call(set_initial_rto, -5), "InitialRTO 已還原為 Windows 預設值。", global({{"InitialRto", DELETED}})},
    };
    check_setter("設定 InitialRTO 失敗" + AS_ADMIN, timeouts);
}

TEST_F(Tcpip, OtherNumbersSpanTheWholeDword) {
    const auto limits = global({{"MaxConnectionsPerServer", 0xFFFFFFFF}, {"MaxConnectionsPer1_0Server", 0xFFFFFFFF}});
    check_setter("設定 TCP 連線上限失敗" + AS_ADMIN,
                 {{call(set_tcp_max_connections, 0xFFFFFFFF), "TCP 連線上限已設定為 4294967295。", limits}});
    check_setter("設定 TCP Max Dup ACKs 失敗：",
                 {{call(set_tcp_max_dup_acks, 0), "TCP Max Dup ACKs 已設定為 0。", global({{"TcpMaxDupAcks", 0}})}});
    check_setter("設定 TCP TimeWait Delay 失敗：",
                 {{call(set_tcp_timewait_delay, 30), "TCP TimeWait Delay 已設定為 30 秒。",
                   global({{"TcpTimedWaitDelay", 30}})}});
}

TEST_F(Tcpip, ANumberOutsideADwordIsNeverWrappedAround) {
    const auto before = machine.registry.snapshot();
    for (const auto& result :
         {set_tcp_max_connections(-1), set_tcp_max_connections(1LL << 32),
          set_tcp_protocol_parameters(-1, true, true, true), set_tcp_parameters(GUID, -1, 1, true)}) {
        EXPECT_FALSE(result.success) << result.msg;
    }
    simulated::expect_registry(before);
}

TEST_F(Tcpip, InterfaceSettersChangeOnlyTheirAdapter) {
    const SetterCases parameters{
        {call(set_tcp_parameters, GUID, 1, 5, true),
         "",
         {{INTERFACE, {{"TcpNoDelay", 1}, {"TcpAckFrequency", 5}}},
          {TCPIP_PARAMETERS, {{"TcpTimedWaitDelay", 30}, {"MaxUserPort", 65534}}}}},
        {call(set_tcp_parameters, GUID, 0, 2, false),
         "",
         {{INTERFACE, {{"TcpNoDelay", 0}, {"TcpAckFrequency", 2}}},
          {TCPIP_PARAMETERS, {{"TcpTimedWaitDelay", DELETED}, {"MaxUserPort", DELETED}}}}},
    };
    check_setter("修改註冊表失敗" + AS_ADMIN, parameters);

    const SetterCases as_udp{
        {call(set_tcp_as_udp_simulation, GUID, true),
         "TCP 偽裝 UDP 模式已 啟用。",
         {{INTERFACE, {{"TcpNoDelay", 1}, {"TcpAckFrequency", 1}}, CREATED},
          {TCPIP_PARAMETERS, {{"TcpDelAckTicks", 0}}, CREATED}}},
        {call(set_tcp_as_udp_simulation, GUID, false),
         "TCP 偽裝 UDP 模式已 還原。",
         {{INTERFACE, {{"TcpNoDelay", 0}, {"TcpAckFrequency", 2}}, CREATED},
          {TCPIP_PARAMETERS, {{"TcpDelAckTicks", DELETED}}, CREATED}}},
    };
    check_setter("設定 TCP 偽裝 UDP 模式失敗: ", as_udp);

    const SetterCases nagle{
        {call(set_nagle_per_interface, GUID, true),
         "介面層 Nagle 已停用。",
         {{INTERFACE, {{"TcpNoDelay", 1}, {"TCPNoNagle", 1}}}}},
        {call(set_nagle_per_interface, GUID, false),
         "介面層 Nagle 已啟用。",
         {{INTERFACE, {{"TcpNoDelay", 0}, {"TCPNoNagle", 0}}}}},
    };
    check_setter("設定介面 Nagle 失敗: ", nagle);

    const SetterCases netbios{
        {call(set_netbios, GUID, true), "NetBIOS over TCP/IP 設定已更新。", {{NETBT, {{"NetbiosOptions", 0}}}}},
        {call(set_netbios, GUID, false), "NetBIOS over TCP/IP 設定已更新。", {{NETBT, {{"NetbiosOptions", 2}}}}},
    };
    check_setter("設定 NetBIOS 失敗" + AS_ADMIN, netbios);
}

TEST_F(Tcpip, AGuidThatWouldLeadElsewhereReachesNoKey) {
    for (const auto& guid : {std::string(), GUID + "\\", GUID + '\0' + "x"}) {
        for (const auto& result : {set_tcp_parameters(guid, 1, 1, true), set_tcp_as_udp_simulation(guid, true),
                                   set_nagle_per_interface(guid, true), set_netbios(guid, false)}) {
            EXPECT_FALSE(result.success);
            EXPECT_THAT(result.msg, testing::EndsWith(simulated::NOT_FOUND));
        }
    }
    EXPECT_THAT(machine.registry_calls.all(), testing::IsEmpty());
}

}  // namespace
}  // namespace core
