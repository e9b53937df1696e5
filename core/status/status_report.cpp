/*
 * Gathers the active profile, the registry figures and netsh's global settings, and lays them out
 * as one text. Registry figures begin as defaults and are overwritten only by values that can be
 * read, whereas netsh's figures have no default and show as unknown. A platform error on one
 * registry value costs only that value; other failures climb to update_status, which replaces the
 * whole report with an error text.
 */
#include "core/status/status_report.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/operations/registry_paths.h"
#include "core/profiles/profile_catalog.h"
#include "core/startup/language.h"
#include "core/startup/user_settings.h"
#include "core/status/netsh_status.h"
#include "platform/error.h"
#include "platform/registry.h"
#include "platform/text.h"

namespace core {
namespace {

using platform::RegistryValue;

constexpr std::uint32_t DEFAULT_INITIAL_RTO_MS = 3000;

// Each figure starts as what Windows uses when the value is missing.
struct RegistryStatus {
    RegistryValue no_delay = 0U;
    RegistryValue ack_frequency = 2U;
    RegistryValue delayed_ack_ticks = 2U;
    RegistryValue max_dup_acks = 2U;
    RegistryValue initial_rto = DEFAULT_INITIAL_RTO_MS;
    RegistryValue max_data_retransmissions = 5U;
    RegistryValue sack = 1U;
};

// Three outcomes, so that a setting netsh did not mention is not shown as disabled.
std::string _t_bool(std::optional<bool> value) {
    if (!value) {
        return _t("status.unknown");
    }
    return _t(*value ? "status.enabled" : "status.disabled");
}

// Leaves `figure` as it is when the value is missing or cannot be read.
void _read_reg(std::string_view path, std::string_view value_name, RegistryValue& figure) {
    try {
        // A missing value hands back the figure itself, while a key that cannot be opened ends in
        // the handler below. Both leave the default standing.
        figure = platform::open_for_reading(path).get(value_name).value_or(figure);
    } catch (const platform::Error&) {
        return;
    }
}

// Two of the figures belong to the adapter and the other five to the whole system. A guid that
// cannot name an adapter skips only the first two, which then keep their defaults.
RegistryStatus read_registry_status(const std::string& guid) {
    RegistryStatus reg_status;
    if (can_name_adapter(guid)) {
        const auto iface_path = tcpip_interface_path(guid);
        _read_reg(iface_path, "TcpNoDelay", reg_status.no_delay);
        _read_reg(iface_path, "TcpAckFrequency", reg_status.ack_frequency);
    }
    _read_reg(TCPIP_PARAMETERS, "TcpDelAckTicks", reg_status.delayed_ack_ticks);
    _read_reg(TCPIP_PARAMETERS, "TcpMaxDupAcks", reg_status.max_dup_acks);
    _read_reg(TCPIP_PARAMETERS, "InitialRto", reg_status.initial_rto);
    _read_reg(TCPIP_PARAMETERS, "TcpMaxDataRetransmissions", reg_status.max_data_retransmissions);
    _read_reg(TCPIP_PARAMETERS, "SackOpts", reg_status.sack);
    // A stored 0 is reported as the default of 3000 ms. The comparison is between variants, so
    // only the number 0 matches, not the text "0".
    if (reg_status.initial_rto == RegistryValue(0U)) {
        reg_status.initial_rto = DEFAULT_INITIAL_RTO_MS;
    }
    return reg_status;
}

// A number is written in decimal and a text value is shown as it is stored. A value of another
// type has no short form here and becomes the word for unknown.
std::string figure_text(const RegistryValue& figure) {
    if (const auto* number = std::get_if<std::uint32_t>(&figure)) {
        return std::to_string(*number);
    }
    const auto* text = std::get_if<std::string>(&figure);
    return text != nullptr ? *text : _t("status.unknown");
}

std::string active_profile_name() {
    const auto profile = active_profile(_load_user_settings());
    return _t(profile ? catalog_entry(*profile).name_text_key : "status.profile_none");
}

std::vector<std::string> status_lines(const std::string& guid) {
    const auto profile_status_line = _t("status.active_profile", fmt::arg("profile_name", active_profile_name()));
    const auto reg_status = read_registry_status(guid);
    const auto netsh = read_netsh_global_status();
    const auto unknown = _t("status.unknown");
    const std::string rule = "----------------------------------------";
    // TcpNoDelay has the opposite sense of its line: 1 turns Nagle off, so any other value, the
    // default 0 included, shows Nagle as enabled. SACK is direct and shows as enabled only for the
    // number 1. Keep the entries in step with the line count promised in the header.
    return {
        profile_status_line,
        "========================================",
        _t("status.current_settings_title"),
        rule,
        "[TCP 核心]",
        "  - Nagle (TcpNoDelay): " + _t_bool(reg_status.no_delay != RegistryValue(1U)),
        "  - Ack Frequency: " + figure_text(reg_status.ack_frequency),
        "  - Delayed Ack Ticks: " + figure_text(reg_status.delayed_ack_ticks),
        "  - Auto-Tuning: " + netsh.auto_tuning_level.value_or(unknown),
        "  - ECN: " + _t_bool(netsh.ecn),
        "  - Congestion Control: " + platform::to_upper(netsh.congestion_provider.value_or(unknown)),
        rule,
        "[重傳 & 穩定性]",
        "  - Initial RTO: " + figure_text(reg_status.initial_rto) + " ms",
        "  - Max Data Retransmissions: " + figure_text(reg_status.max_data_retransmissions),
        "  - SACK: " + _t_bool(reg_status.sack == RegistryValue(1U)),
        "  - Fast Retransmit (DupAcks): " + figure_text(reg_status.max_dup_acks),
        rule,
        "[網卡 & 系統]",
        "  - RSC: " + _t_bool(netsh.rsc),
        "  - RSS: " + _t_bool(netsh.rss),
    };
}

// The first line is in the user's language; the second keeps a fixed form with the kind of failure
// and the error's own message.
std::string fatal_text(std::string_view kind, const std::exception& error) {
    return fmt::format("{}\nupdate_status: {}: {}", t(APP_LANG, "error.status_read_fatal"), kind, error.what());
}

}  // namespace

std::string update_status(const std::string& /*interface_name*/, const std::string& guid) {
    try {
        // The lines are complete before they are joined, so a failure never leaves half a report.
        return platform::join(status_lines(guid), "\n");
    } catch (const platform::Error& error) {
        // platform::Error is itself a std::exception, so this handler has to stay ahead of the
        // general one, which would otherwise take its errors.
        return fatal_text("system error", error);
    } catch (const std::exception& error) {
        return fatal_text("internal error", error);
    }
}

}  // namespace core
