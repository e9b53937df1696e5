#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/process.h"
#include "tests/simulated/seed.h"

// Windows' command-line tools as one plain value: what they would find on the machine, and what they changed there.
// The simulated machine and the stand-ins of the Wine sandbox both answer from it.
namespace simulated {

using Settings = std::map<std::string, std::string>;

struct PortRange {
    int start = 49152;
    int count = 16384;

    bool operator==(const PortRange&) const = default;
};

struct AdapterState {
    std::string alias;
    bool enabled = true;
    bool connected = true;  // has a link while it is enabled
    bool dhcp = true;
    int mtu = 1500;
    bool rss = true;
    bool rsc = true;
    bool power_management = true;
    std::map<std::string, int> advanced{{"Energy Efficient Ethernet", 1}, {"Green Ethernet", 1}};

    [[nodiscard]] bool is_up() const { return enabled && connected; }

    bool operator==(const AdapterState&) const = default;
};

// Every such rule blocks.
struct FirewallRule {
    std::string name;
    std::string direction;
    std::string program;

    bool operator==(const FirewallRule&) const = default;
};

struct QosPolicy {
    std::string destination;
    int dscp = 0;

    bool operator==(const QosPolicy&) const = default;
};

struct Process {
    int id = 0;
    std::string name;  // without ".exe"
    std::string path;
    std::string priority = "Normal";
    std::uint64_t affinity = 0;  // 0 until it is set
    int connections = 1;

    bool operator==(const Process&) const = default;
};

enum class Echo { reply, timeout, unreachable, unknown_host };

enum class ToolLanguage { english, traditional_chinese };

// A command that the model does not know: a fault of the program, or a gap in the model.
class UnknownCommand : public std::logic_error {
public:
    UnknownCommand() : std::logic_error("the simulated tools do not know this command") {}
};

struct Tools {
    ToolLanguage language = ToolLanguage::english;
    bool current_windows = false;  // netsh refuses the settings and values that current Windows does
    bool netsh_needs_elevation = false;
    bool has_wmic = true;
    bool has_close_tcp_connection = false;
    bool dns_cache_running = true;
    bool netbios_cooling_down = false;

    // By the keywords of `netsh int tcp set global`.
    Settings tcp_globals{
        {"rss", "enabled"},
        {"autotuninglevel", "normal"},
        {"congestionprovider", "default"},
        {"ecncapability", "disabled"},
        {"timestamps", "disabled"},
        {"initialrto", "1000"},
        {"rsc", "enabled"},
        {"nonsackrttresiliency", "disabled"},
        {"maxsynretransmissions", "4"},
        {"fastopen", "enabled"},
        {"fastopenfallback", "enabled"},
        {"hystart", "enabled"},
        {"prr", "enabled"},
        {"pacingprofile", "off"},
        {"chimney", "disabled"},
        {"heuristics", "disabled"},
    };
    std::map<std::string, PortRange> dynamic_ports{{"tcp", {}}, {"udp", {}}};

    // By GUID.
    std::map<std::string, AdapterState> adapters{{ETHERNET.guid, {ETHERNET.alias}}, {WIRELESS.guid, {WIRELESS.alias}}};

    std::vector<FirewallRule> firewall_rules;
    std::map<std::string, QosPolicy> qos_policies;
    std::vector<Process> processes;

    // The same for every host.
    Echo echo = Echo::reply;
    int path_mtu = 1500;
    std::vector<int> reply_times_ms{20};  // taken in turn within one run of ping; a negative one is a lost reply

    AdapterState& adapter(const Adapter& which) { return adapters.at(which.guid); }

    // Null when no adapter has this connection name.
    AdapterState* adapter_named(std::string_view alias);

    // Adds a running process, and gives it until the next one is added.
    Process& start_process(const std::string& name);

    // False when no rule has this name.
    bool remove_firewall_rules(const std::string& name);

    // The TCP globals, the dynamic ports and the MTUs in one map, which compares and prints well.
    [[nodiscard]] Settings netsh_settings() const;

    // Throws `UnknownCommand`, and `platform::Error` for a tool that is not there. PowerShell's shortcut is a real file
    // with one "Property=value" line for each property that was set.
    platform::ToolResult run(platform::Tool tool, const platform::Arguments& arguments);

    bool operator==(const Tools&) const = default;
};

}  // namespace simulated
