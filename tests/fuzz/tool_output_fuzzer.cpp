// All that reads what Windows' tools print.
//
// An input's first byte picks the reader. The rest are the answers to its tool calls in turn, parted by "|"; each
// begins with a digit that is 1 for a failure, plus 2 for the error stream. A call with an empty answer or none goes to
// the simulated tools, which end the program if an earlier answer has broken out of its quotes in the command.
// The first "~" stands for 30,000 more of the character before it.

#include <algorithm>
#include <array>
#include <deque>
#include <tuple>

#include "core/adapters/connection_name.h"
#include "core/netsh/dynamic_ports.h"
#include "core/netsh/optional_settings.h"
#include "core/netsh/tcp_switches.h"
#include "core/refresh/refresh.h"
#include "core/refresh/session_kick.h"
#include "core/status/netsh_status.h"
#include "core/status/optimization_checks.h"
#include "core/status/ping.h"
#include "core/system_tweaks/game_process.h"
#include "enhancements/mtu.h"
#include "platform/text.h"
#include "tests/fuzz/fuzzer.h"
#include "tests/simulated/machine.h"

namespace fuzz {
namespace {

using simulated::ETHERNET;

void require_text(std::string_view text) {
    require(platform::is_valid_utf8(text), "no character is cut in two");
}

void require_success(const core::setter_result& result) {
    require(result.success, "no output makes this step fail");
    require_text(result.msg);
}

void read_netsh_status() {
    const auto status = core::read_netsh_global_status();
    require(status.auto_tuning.has_value() == status.auto_tuning_level.has_value(), "a level comes with its flag");
    require(status.max_syn.value_or(0) >= 0, "a count is not negative");
    require_text(status.congestion_provider.value_or(""));
}

void read_dynamic_ports() {
    const auto ranges = core::read_ipv4_dynamic_port_range();
    for (const auto& range : {ranges.tcp, ranges.udp}) {
        require(!range || (range->start >= 0 && range->num >= 0), "a port range is not negative");
    }
}

void probe_optional_settings() {
    require_success(core::set_max_syn_retransmissions(2));
    require_success(core::set_congestion_provider("ctcp"));
}

void read_refusal() {
    require_text(core::set_ecn(true).msg);
}

void read_ping() {
    const auto ping = core::_measure_ping("127.0.0.1");
    require(!ping.error && ping.avg_ms.has_value() == !ping.samples.empty(), "there is an average of any replies");
    if (ping.avg_ms) {
        const auto [fastest, slowest] = std::ranges::minmax(ping.samples);
        require(fastest >= 0 && *ping.avg_ms >= 0, "a time is not negative");
        require(ping.jitter_ms >= 0 && ping.jitter_ms <= slowest - fastest, "the jitter is within the times' spread");
    }
}

void search_mtu() {
    const auto mtu = enhancements::auto_detect_optimal_mtu("127.0.0.1").optimal_mtu;
    require(!mtu || (*mtu >= enhancements::LOWEST_MTU && *mtu <= enhancements::HIGHEST_MTU), "the MTU is in range");
}

void read_alias() {
    const auto alias = core::get_interface_alias_by_guid(ETHERNET.guid);
    require(alias == platform::trim(alias) && !platform::contains(alias, "\n"), "an alias is one bare line");
    require_text(alias);
}

void refresh() {
    require_success(core::use_settings_now(ETHERNET.guid, ETHERNET.alias));
}

void kick() {
    require_text(core::kick_minecraft_sessions(1, ETHERNET.alias).msg);
}

void read_processes() {
    require_success(core::set_process_affinity("javaw.exe", "high_perf_core"));
    require_success(core::boost_process_priority_if_running());
}

void read_service_state() {
    std::ignore = core::check_dns_cache_optimization();
}

// From "A" on.
constexpr std::array READERS{
    read_netsh_status,
    read_dynamic_ports,
    probe_optional_settings,
    read_refusal,
    read_ping,
    search_mtu,
    read_alias,
    refresh,
    kick,
    read_processes,
    read_service_state,
};

std::string stretched(std::string text) {
    if (const auto mark = text.find('~', 1); mark != std::string::npos) {
        text.replace(mark, 1, 30'000, text[mark - 1]);
    }
    return text;
}

std::optional<platform::ToolResult> take_answer(std::deque<std::string>& answers) {
    if (answers.empty()) {
        return std::nullopt;
    }
    const auto answer = std::move(answers.front());
    answers.pop_front();
    if (answer.empty()) {
        return std::nullopt;
    }
    const int kind = std::clamp(answer.front() - '0', 0, 3);
    platform::ToolResult result{.exit_code = kind % 2};
    (kind < 2 ? result.out : result.err) = answer.substr(1);
    // The platform layer decodes what a tool prints.
    return platform::is_valid_utf8(answer.substr(1)) ? std::optional(result) : std::nullopt;
}

}  // namespace

void run(std::string_view input) {
    if (input.empty()) {
        return;
    }
    // No reader changes the registry or a file, so the one machine serves all inputs.
    static simulated::Machine machine;
    machine.tools = {};
    machine.tools.start_process("javaw");
    machine.commands.take();
    machine.registry_calls.take();

    const auto pieces = platform::split(stretched(std::string(input.substr(1))), '|');
    machine.intercept_tool = [answers = std::deque(pieces.begin(), pieces.end())](const std::string&) mutable {
        return take_answer(answers);
    };
    READERS.at(static_cast<unsigned char>(input.front() - 'A') % READERS.size())();
}

}  // namespace fuzz
