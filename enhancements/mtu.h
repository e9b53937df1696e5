#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/operations/setter_result.h"
#include "core/startup/remote_hosts.h"

namespace enhancements {

// The least that IPv4 guarantees, and Ethernet's default.
inline constexpr int LOWEST_MTU = 576;
inline constexpr int HIGHEST_MTU = 1500;

struct MtuSearch {
    std::optional<int> optimal_mtu;  // empty when the host does not resolve, or answers no probe
    std::vector<std::string> logs;
};

// Finds the largest packet that reaches the host whole, with don't-fragment pings. Changes nothing.
[[nodiscard]] MtuSearch auto_detect_optimal_mtu(const std::string& target_host = core::default_game_host(),
                                                int min_mtu = LOWEST_MTU, int max_mtu = HIGHEST_MTU);

// Sets an adapter's IPv4 MTU, clamped to the two limits. It outlasts a restart.
core::setter_result set_interface_mtu(const std::string& guid, int mtu_value);

// The first step of an enhanced profile: searches towards the default game host, and sets an MTU below Ethernet's.
// Gives its log lines and never throws.
[[nodiscard]] std::vector<std::string> _apply_mtu(const std::string& guid);

}  // namespace enhancements
