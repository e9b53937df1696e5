#pragma once

#include <cstdint>

#include "core/operations/setter_result.h"

// The multimedia class scheduler: its system profile and its task "Games". These tweaks share values and restore them
// to different numbers, so the one that runs last decides.
namespace core {

// The "NetworkThrottlingIndex" that turns throttling off.
inline constexpr std::uint32_t NO_NETWORK_THROTTLING = 0xFFFFFFFF;

// `enable` applies the tweak, which turns the throttling off.
setter_result set_network_throttling(bool enable);

setter_result set_system_responsiveness(bool enable);

setter_result set_game_priority(bool enable);

// Lowers the games task to idle for a longer knock-back delay, or raises it to high performance.
setter_result set_kb_delay_multimedia_profile(bool enable);

setter_result set_minecraft_kb_delay_optimization(bool enable);

// Whether that optimization is in force together with the throttling and TCP delays that go with it. False when
// anything cannot be read.
bool check_minecraft_kb_delay_optimization();

}  // namespace core
