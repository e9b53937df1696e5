/*
 * Writes numeric TCP/IP parameters that hold for the whole machine. The setters send their numbers
 * through `write_number`, which converts and stores one and gives back what was stored. Some
 * setters clamp their argument first, the others pass it on unchanged and rely on the conversion
 * to refuse what does not fit.
 */
#include "core/tcpip/global_numbers.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/operations/registry_paths.h"
#include "core/operations/registry_values.h"

namespace core {
namespace {

// Gives the number written.
std::uint32_t write_number(std::string_view name, std::int64_t number) {
    const auto key = platform::open_for_writing(TCPIP_PARAMETERS);
    // Converted before the write, so a number out of range throws while the old value is still in
    // place.
    const auto dword = to_dword(number);
    key.set(name, dword);
    return dword;
}

}  // namespace

setter_result set_initial_congestion_window(int iw_value) {
    return guarded("設定 InitialCongestionWindow 失敗: ", [&] {
        // The message shows the number after clamping: a request for 100 writes 64 and reports 64.
        const auto written = write_number("InitialCongestionWindow", std::clamp(iw_value, 2, 64));
        return fmt::format("TCP 初始擁塞視窗 (IW) 已設定為 {}。", written);
    });
}

setter_result set_tcp_delayed_ack(const std::string& /*guid*/, int ticks) {
    return guarded("設定 TcpDelAckTicks 失敗：", [&] {
        const auto written = write_number("TcpDelAckTicks", std::clamp(ticks, 0, 16));
        return fmt::format("TCP 延遲確認 (TcpDelAckTicks) 已設定為 {}。", written);
    });
}

setter_result set_tcp_retransmission_aggressiveness(int max_data_retx, int max_connect_retx) {
    return guarded("設定 TCP 重傳參數失敗：", [&] {
        // Two separate writes: if the second throws, the first has already taken effect.
        write_number("TcpMaxDataRetransmissions", std::clamp(max_data_retx, 1, 10));
        write_number("TcpMaxConnectRetransmissions", std::clamp(max_connect_retx, 1, 10));
        return "TCP 重傳參數已設定（資料/連線重傳次數）。";
    });
}

setter_result set_initial_rto(std::int64_t milliseconds) {
    return guarded("設定 InitialRTO 失敗：\n請以管理員身份執行程式\n錯誤: ", [&]() -> std::string {
        // Restoring means removing the value, so zero is not written as a timeout.
        if (milliseconds <= 0) {
            platform::open_for_writing(TCPIP_PARAMETERS).remove("InitialRto");
            return "InitialRTO 已還原為 Windows 預設值。";
        }
        // The type is spelled out because the limits are plain ints. A request for 5 becomes 20,
        // and 9000 becomes 5000.
        const auto written = write_number("InitialRto", std::clamp<std::int64_t>(milliseconds, 20, 5000));
        return fmt::format("TCP 初始重傳逾時 (InitialRTO) 已設定為 {} 毫秒。", written);
    });
}

setter_result set_tcp_max_connections(std::int64_t limit) {
    return guarded("設定 TCP 連線上限失敗：\n請以管理員身份執行程式\n錯誤: ", [&] {
        // Both values get the same number, so one that does not fit already throws here, before
        // either is written.
        write_number("MaxConnectionsPerServer", limit);
        write_number("MaxConnectionsPer1_0Server", limit);
        return fmt::format("TCP 連線上限已設定為 {}。", limit);
    });
}

setter_result set_tcp_max_dup_acks(std::int64_t count) {
    return guarded("設定 TCP Max Dup ACKs 失敗：", [&] {
        // `set_fast_hit_reg` writes and deletes this same value, so the later call decides.
        write_number("TcpMaxDupAcks", count);
        return fmt::format("TCP Max Dup ACKs 已設定為 {}。", count);
    });
}

setter_result set_tcp_timewait_delay(std::int64_t seconds) {
    return guarded("設定 TCP TimeWait Delay 失敗：", [&] {
        // The ping optimizations of `set_tcp_parameters` also write this value, and delete it when
        // they are off.
        write_number("TcpTimedWaitDelay", seconds);
        return fmt::format("TCP TimeWait Delay 已設定為 {} 秒。", seconds);
    });
}

}  // namespace core
