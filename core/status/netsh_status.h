#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// The global TCP settings as netsh reports them. What it said nothing of is empty.
struct netsh_status {
    std::optional<bool> rss;
    std::optional<bool> rsc;
    std::optional<bool> chimney;
    std::optional<std::string> auto_tuning_level;  // netsh's English word, or "unknown"
    std::optional<bool> auto_tuning;               // true when the level is "disabled", as in the check box
    std::optional<bool> ecn;
    std::optional<bool> timestamps;
    std::optional<bool> heuristics;
    std::optional<bool> fast_open;
    std::optional<bool> nonsack;
    std::optional<std::int64_t> max_syn;
    std::optional<std::string> congestion_provider;

    bool operator==(const netsh_status&) const = default;
};

// Understands the English and the Traditional Chinese report.
netsh_status parse_netsh_global_status(std::string_view output);

// Empty when netsh is missing or fails. Throws when it cannot be started for another reason.
netsh_status read_netsh_global_status();

}  // namespace core
