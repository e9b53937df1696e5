#include <algorithm>
#include <numeric>

#include <fmt/format.h>

#include "tests/simulated/tools/families.h"

namespace simulated {
namespace {

constexpr int HEADER_BYTES = 28;

struct Request {
    std::string host;
    int count = 4;
    int size = 32;
    bool dont_fragment = false;
};

struct Tally {
    int received = 0;
    std::vector<int> times;
};

template <typename... Fields>
std::string line(const Tools& tools, const std::string& english, const std::string& chinese, const Fields&... fields) {
    return fmt::format(fmt::runtime(localized(tools, english, chinese)), fields...) + "\n";
}

Request parse_request(const Arguments& arguments) {
    Request request;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const auto& word = arguments[i];
        const auto value = [&] { return number(++i < arguments.size() ? arguments[i] : ""); };
        if (word == "-n") {
            request.count = value();
        } else if (word == "-l") {
            request.size = value();
        } else if (word == "-w") {
            value();
        } else if (word == "-f") {
            request.dont_fragment = true;
        } else if (!word.starts_with('-') && !word.starts_with('/') && request.host.empty()) {
            request.host = word;
        } else if (word != "-4") {
            throw UnknownCommand();
        }
    }
    return request;
}

std::string send_echo(const Tools& tools, const Request& request, std::size_t turn, Tally& tally) {
    if (request.dont_fragment && request.size + HEADER_BYTES > tools.path_mtu) {
        return line(tools, "Packet needs to be fragmented but DF set.", "封包需要分段，但已設定 DF。");
    }
    if (tools.echo == Echo::unreachable) {
        ++tally.received;
        return line(tools, "Reply from 192.0.2.10: Destination host unreachable.",
                    "回覆自 192.0.2.10: 目的地主機無法連線。");
    }
    const auto& times = tools.reply_times_ms;
    const int time = tools.echo == Echo::timeout || times.empty() ? -1 : times[turn % times.size()];
    if (time < 0) {
        return line(tools, "Request timed out.", "要求等候逾時。");
    }
    ++tally.received;
    tally.times.push_back(time);
    return line(tools, "Reply from {}: bytes={} time{}ms TTL=57", "回覆自 {}: 位元組={} 時間{}ms TTL=57", request.host,
                request.size, time == 0 ? "<1" : fmt::format("={}", time));
}

std::string statistics(const Tools& tools, const Request& request, const Tally& tally) {
    const int lost = request.count - tally.received;
    auto text = line(tools, "\nPing statistics for {}:\n    Packets: Sent = {}, Received = {}, Lost = {} ({}% loss),",
                     "\n{} 的 Ping 統計資料:\n    封包: 已傳送 = {}，已收到 = {}, 已遺失 = {} ({}% 遺失)，",
                     request.host, request.count, tally.received, lost, lost * 100 / request.count);
    if (const auto& times = tally.times; !times.empty()) {
        text += line(tools, "Approximate round trip times in milli-seconds:", "大約的來回時間 (毫秒):");
        text += line(tools, "    Minimum = {}ms, Maximum = {}ms, Average = {}ms",
                     "    最小值 = {}ms，最大值 = {}ms，平均 = {}ms", std::ranges::min(times), std::ranges::max(times),
                     std::accumulate(times.begin(), times.end(), 0) / std::ssize(times));
    }
    return text;
}

}  // namespace

ToolResult ping(const Tools& tools, const Arguments& arguments) {
    const auto request = parse_request(arguments);
    if (request.count < 1 || request.size < 0) {
        return {1, line(tools, "Bad value for option.", "選項的值不正確。")};
    }
    if (tools.echo == Echo::unknown_host || request.host.empty()) {
        return {1, line(tools, "Ping request could not find host {}. Please check the name and try again.",
                        "Ping 要求找不到主機 {}。請檢查名稱，然後再試一次。", request.host)};
    }
    auto out = line(tools, "\nPinging {} with {} bytes of data:", "\nPing {} (使用 {} 位元組的資料):", request.host,
                    request.size);
    Tally tally;
    for (int turn = 0; turn < request.count; ++turn) {
        out += send_echo(tools, request, static_cast<std::size_t>(turn), tally);
    }
    return {tally.received > 0 ? 0 : 1, out + statistics(tools, request, tally)};
}

}  // namespace simulated
