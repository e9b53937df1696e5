/*
 * Models netsh as a table of commands that read and change one Tools value. The entry point at the
 * end finds the row whose words and argument count match, and hands the handler just the words
 * after the command's name. Handlers answer in the chosen language. A refusal that the program
 * should cope with comes back as a result with code 1, while a command outside the model throws
 * `UnknownCommand`.
 */
#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "platform/text.h"
#include "tests/simulated/tools/families.h"

namespace simulated {
namespace {

// One TCP setting: how it is labelled and which words it takes, as lists separated by spaces. A
// row without labels is left out of `show global` in either mode, but it can still be set unless
// `current_windows` is on.
struct Global {
    const char* keyword;
    const char* english;  // the labels in `show global`, or null for a setting that current Windows lacks
    const char* chinese;
    // Applies to the rows that stop after their labels, such as "rss".
    const char* values = "enabled disabled";
    const char* other_values = "";  // which current Windows refuses
};

// No capture of the Traditional Chinese labels was at hand: they are translations. The values stay English.
constexpr std::array<Global, 16> GLOBALS{{
    {"rss", "Receive-Side Scaling State", "接收端縮放狀態"},
    {"autotuninglevel", "Receive Window Auto-Tuning Level", "接收視窗自動調整層級",
     "disabled highlyrestricted restricted normal experimental"},
    {"congestionprovider", "Add-On Congestion Control Provider", "附加元件擁塞控制提供者", "none ctcp default",
     "cubic newreno"},
    {"ecncapability", "ECN Capability", "ECN 功能"},
    {"timestamps", "RFC 1323 Timestamps", "RFC 1323 時間戳記"},
    {"initialrto", "Initial RTO", "初始 RTO", ""},
    {"rsc", "Receive Segment Coalescing State", "接收區段合併狀態"},
    {"nonsackrttresiliency", "Non Sack Rtt Resiliency", "非 Sack Rtt 復原"},
    {"maxsynretransmissions", "Max SYN Retransmissions", "最大 SYN 重新傳送次數", "2 3 4 5 6 7 8", "1"},
    {"fastopen", "Fast Open", "快速開啟"},
    {"fastopenfallback", "Fast Open Fallback", "快速開啟後援"},
    {"hystart", "HyStart", "HyStart"},
    {"prr", "Proportional Rate Reduction", "比例速率降低"},
    {"pacingprofile", "Pacing Profile", "步調設定檔", "off initialwindow slowstart always default",
     "compat lowdelay internet"},
    {"chimney", nullptr, nullptr},
    {"heuristics", nullptr, nullptr},
}};

// Like every error of netsh, on standard output.
ToolResult failure(const Tools& tools, const std::string& english, const std::string& chinese) {
    return {1, localized(tools, english, chinese) + "\n\n"};
}

ToolResult bad_parameter(const Tools& tools) {
    return failure(tools, "The parameter is incorrect.", "參數錯誤。");
}

ToolResult no_such_interface(const Tools& tools) {
    return failure(tools, "The filename, directory name, or volume label syntax is incorrect.",
                   "檔案名稱、目錄名稱或磁碟區標籤語法錯誤。");
}

ToolResult ok(const Tools& tools) {
    return {0, localized(tools, "Ok.\n\n", "確定。\n\n")};
}

// value_of("mtu", "mtu=1400") gives "1400". A word with another keyword throws, since a handler
// expects its words in a fixed order.
std::string value_of(std::string_view keyword, const std::string& word) {
    if (!word.starts_with(std::string(keyword) + "=")) {
        throw UnknownCommand();
    }
    return word.substr(keyword.size() + 1);
}

// An interface is given by position or as "name=".
AdapterState* find_interface(Tools& tools, const std::string& word) {
    // "Ethernet" and "name=Ethernet" find the same adapter; the result is null when there is none,
    // which callers must check.
    return tools.adapter_named(word.starts_with("name=") ? value_of("name", word) : word);
}

// Compares whole words, so "enable" is not among "enabled disabled".
bool is_among(const std::string& value, std::string_view values) {
    return std::ranges::count(platform::split_words(values), value) > 0;
}

ToolResult show_globals(Tools& tools, const Arguments& /*words*/) {
    auto out = localized(tools, "Querying active state...\n\nTCP Global Parameters\n",
                         "正在查詢使用中狀態...\n\nTCP 全域參數\n");
    out += std::string(46, '-') + "\n";
    // Goes by the table rather than the map, whose alphabetical order would mix up the rows.
    for (const auto& global : GLOBALS) {
        const auto value = tools.tcp_globals.find(global.keyword);
        if (global.english != nullptr && value != tools.tcp_globals.end()) {
            out += fmt::format("{:<36}: {}\n", localized(tools, global.english, global.chinese), value->second);
        }
    }
    return {0, out + "\n"};
}

ToolResult set_global(Tools& tools, const Arguments& words) {
    // Without an equals sign the whole word becomes the keyword, and value_of then throws.
    const auto keyword = words[0].substr(0, words[0].find('='));
    const auto value = value_of(keyword, words[0]);
    const auto* global = std::ranges::find_if(GLOBALS, [&](const Global& known) { return known.keyword == keyword; });
    // The keyword is judged before the value, so an unknown one gets the usage text and not the
    // parameter error.
    if (global == GLOBALS.end() || (global->english == nullptr && tools.current_windows)) {
        return failure(
            tools,
            "'" + keyword +
                "' is not a valid argument for this command.\n"
                "The syntax supplied for this command is not valid. Check help for the correct syntax.\n\n"
                "Usage: set global [[rss=]disabled|enabled|default]",
            "'" + keyword + "' 不是這個命令的有效引數。\n此命令提供的語法不正確。請查看說明以取得正確的語法。");
    }
    // "congestionprovider=ctcp" passes in both modes; "congestionprovider=cubic" passes only while
    // `current_windows` is off.
    if (!is_among(value, global->values) && (tools.current_windows || !is_among(value, global->other_values))) {
        return bad_parameter(tools);
    }
    // The word "default" is replaced by what a fresh Tools holds: "pacingprofile=default" stores
    // "off". Settings that do not list "default" have refused it above.
    tools.tcp_globals[keyword] = value == "default" ? Tools().tcp_globals[keyword] : value;
    return ok(tools);
}

// Hands out a reference, so that the setter can assign through it. The check comes first because
// operator[] would otherwise add an unknown protocol to the map.
PortRange& port_range(Tools& tools, const std::string& protocol) {
    if (!tools.dynamic_ports.contains(protocol)) {
        throw UnknownCommand();
    }
    return tools.dynamic_ports[protocol];
}

ToolResult show_dynamic_ports(Tools& tools, const Arguments& words) {
    const auto& range = port_range(tools, words[0]);
    const auto layout =
        localized(tools, "\nProtocol {} Dynamic Port Range\n{}\nStart Port      : {}\nNumber of Ports : {}\n\n",
                  "\n通訊協定 {} 動態連接埠範圍\n{}\n開始連接埠        : {}\n連接埠數目        : {}\n\n");
    // The layout is picked by language at run time, so fmt can't check it while compiling and
    // needs the runtime wrapper.
    return {0, fmt::format(fmt::runtime(layout), words[0], std::string(33, '-'), range.start, range.count)};
}

ToolResult set_dynamic_ports(Tools& tools, const Arguments& words) {
    const PortRange range{number(value_of("start", words[1])), number(value_of("num", words[2]))};
    // The range must end by port 65535: a start of 49152 leaves room for 16384 ports at most.
    // Subtracting from 65536, once the start is known to be at least 1024, avoids the overflow
    // that adding a huge count could cause.
    if (range.start < 1024 || range.count < 255 || range.count > 65536 - range.start) {
        return bad_parameter(tools);
    }
    // The protocol is looked up last, so a bad range is reported even for an unknown protocol.
    port_range(tools, words[0]) = range;
    return ok(tools);
}

ToolResult set_mtu(Tools& tools, const Arguments& words) {
    // The number and the store word are examined before the interface, so a malformed command
    // throws even if the interface does not exist.
    const int mtu = number(value_of("mtu", words[1]));
    if (words[2] != "store=persistent") {
        throw UnknownCommand();
    }
    auto* adapter = find_interface(tools, words[0]);
    if (adapter == nullptr) {
        return no_such_interface(tools);
    }
    adapter->mtu = mtu;
    return ok(tools);
}

ToolResult set_interface(Tools& tools, const Arguments& words) {
    const auto admin = value_of("admin", words[1]);
    if (!is_among(admin, "enable disable")) {
        return bad_parameter(tools);
    }
    auto* adapter = find_interface(tools, words[0]);
    if (adapter == nullptr) {
        return no_such_interface(tools);
    }
    // Only the administrative state changes. `connected` keeps its value, so enabling the adapter
    // again brings its link back.
    adapter->enabled = admin == "enable";
    return {0, "\n"};
}

ToolResult show_interface(Tools& tools, const Arguments& words) {
    const auto* adapter = find_interface(tools, words[0]);
    if (adapter == nullptr) {
        return no_such_interface(tools);
    }
    const auto layout = localized(
        tools, "\n{}\n   Type:                 Dedicated\n   Administrative state: {}\n   Connect state:        {}\n\n",
        "\n{}\n   類型:     專用\n   管理狀態: {}\n   連線狀態: {}\n\n");
    const auto state =
        adapter->enabled ? localized(tools, "Enabled", "已啟用") : localized(tools, "Disabled", "已停用");
    // Uses is_up() and not `connected` alone: a disabled adapter shows as disconnected even if its
    // link would return.
    const auto link =
        adapter->is_up() ? localized(tools, "Connected", "已連線") : localized(tools, "Disconnected", "已中斷連線");
    return {0, fmt::format(fmt::runtime(layout), adapter->alias, state, link)};
}

// Only the name and the DHCP row follow the adapter's state; the address and the metric are fixed
// text.
ToolResult show_config(Tools& tools, const Arguments& words) {
    const auto* adapter = find_interface(tools, words[0]);
    if (adapter == nullptr) {
        return no_such_interface(tools);
    }
    const auto row = [&](const char* english, const char* chinese, const std::string& value) {
        return fmt::format("    {:<38}{}\n", localized(tools, english, chinese), value);
    };
    const auto name = '"' + adapter->alias + '"';
    const auto dhcp = adapter->dhcp ? localized(tools, "Yes", "是") : localized(tools, "No", "否");
    return {0, localized(tools, "\nConfiguration for interface " + name + "\n", "\n介面 " + name + " 的設定\n") +
                   row("DHCP enabled:", "DHCP 已啟用:", dhcp) + row("IP Address:", "IP 位址:", "192.0.2.10") +
                   row("InterfaceMetric:", "InterfaceMetric:", "15") + "\n"};
}

ToolResult delete_arp_cache(Tools& tools, const Arguments& /*words*/) {
    return ok(tools);
}

ToolResult delete_firewall_rules(Tools& tools, const Arguments& words) {
    // The test itself removes the rules, and its result tells whether there were any to remove.
    return tools.remove_firewall_rules(value_of("name", words[0]))
               ? ok(tools)
               : failure(tools, "No rules match the given criteria.", "沒有符合指定條件的規則。");
}

// Ties a command's words to its handler. Handlers index their words without checking the size, so
// `word_count` must cover the highest index that `run` reads.
struct Command {
    std::string_view name;
    std::size_t word_count;  // after the name
    ToolResult (*run)(Tools&, const Arguments&);
};

constexpr std::array<Command, 10> COMMANDS{{
    {"interface tcp show global", 0, show_globals},
    {"interface tcp set global", 1, set_global},
    {"interface ipv4 show dynamicport", 1, show_dynamic_ports},
    {"interface ipv4 set dynamicport", 3, set_dynamic_ports},
    {"interface ipv4 set subinterface", 3, set_mtu},
    {"interface set interface", 2, set_interface},
    {"interface show interface", 1, show_interface},
    {"interface ip show config", 1, show_config},
    {"interface ip delete arpcache", 0, delete_arp_cache},
    {"advfirewall firewall delete rule", 1, delete_firewall_rules},
}};

}  // namespace

// Takes the arguments by value because it rewrites the short form: "int tcp show global" is
// matched as "interface tcp show global".
ToolResult netsh(Tools& tools, Arguments arguments) {
    if (!arguments.empty() && arguments[0] == "int") {
        arguments[0] = "interface";
    }
    for (const auto& command : COMMANDS) {
        const auto name = platform::split_words(command.name);
        // The sizes are compared first, which keeps std::equal from reading past the end of a
        // shorter argument list.
        if (arguments.size() != name.size() + command.word_count ||
            !std::equal(name.begin(), name.end(), arguments.begin())) {
            continue;
        }
        // Commands with the word "show" in their name work without elevation. This comes after the
        // match, so an unknown command throws whether or not elevation is needed.
        if (tools.netsh_needs_elevation && !is_among("show", command.name)) {
            return failure(tools, "The requested operation requires elevation (Run as administrator).",
                           "要求的作業需要提高的權限 (以系統管理員身分執行)。");
        }
        // For "interface tcp set global rss=disabled" the name takes four words, and the handler
        // receives just "rss=disabled".
        return command.run(tools, {arguments.begin() + std::ssize(name), arguments.end()});
    }
    throw UnknownCommand();
}

}  // namespace simulated
