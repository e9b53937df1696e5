/*
 * Writes the registry values that steer Windows' multimedia class scheduler, in the system profile
 * key and in the key of its task "Games", and can read them back. Each setter hands `guarded` a
 * failure text and a lambda that does the writing and gives the success text. Nothing is kept in
 * memory, so the registry is the only state that the setters and the check share.
 */
#include "core/system_tweaks/multimedia_scheduler.h"

#include <algorithm>
#include <functional>
#include <variant>

#include "core/operations/false_on_failure.h"
#include "core/operations/registry_paths.h"
#include "core/operations/registry_values.h"
#include "platform/registry.h"

namespace core {
namespace {

using platform::open_for_reading;
using platform::open_for_writing;
using platform::RegistryKey;

// One table serves both the setter and the check: the setter writes the set for `enable`, the
// check compares the registry with the set for true. A number changed here therefore changes what
// counts as being in force.
NamedValues kb_delay_games_task(bool enable) {
    return {
        {"Scheduling Category", enable ? "Idle" : "Medium"},
        {"SFIO Priority", enable ? "Idle" : "Normal"},
        {"Background Only", "True"},
        {"Priority", enable ? 0U : 2U},
        {"GPU Priority", 0},
        {"Clock Rate", enable ? 50U : 2500U},
    };
}

bool games_task_delays_kb() {
    const auto task = open_for_reading(GAMES_TASK);
    // The visit with `std::identity` turns whichever alternative a table entry holds into a
    // `RegistryValue`, so that it can be compared with the value read.
    return std::ranges::all_of(kb_delay_games_task(true), [&](const NamedValue& value) {
        return task.get(value.name) == std::visit<platform::RegistryValue>(std::identity(), value.data);
    });
}

bool system_profile_delays_kb() {
    const auto profile = open_for_reading(SYSTEM_PROFILE);
    // An absent index becomes 0, which is neither of the two accepted numbers. An absent
    // "SystemResponsiveness" stays an empty optional, which does not equal 0U either.
    const auto throttling = profile.get_dword("NetworkThrottlingIndex").value_or(0);
    return (throttling == 1U || throttling == NO_NETWORK_THROTTLING) && profile.get_dword("SystemResponsiveness") == 0U;
}

bool tcp_delays_kb() {
    const auto tcp = open_for_reading(TCPIP_PARAMETERS);
    // "InitialRtt" is not the "InitialRto" that this program writes: only a value set by other means passes.
    return tcp.get_dword("TcpDelAckTicks").value_or(0) >= 8 && tcp.get_dword("InitialRtt").value_or(0) >= 12000;
}

}  // namespace

setter_result set_network_throttling(bool enable) {
    return guarded("設定網路節流失敗：\n請以管理員身份執行程式\n錯誤: ", [&] {
        open_for_writing(SYSTEM_PROFILE).set("NetworkThrottlingIndex", enable ? NO_NETWORK_THROTTLING : 10U);
        return "";
    });
}

setter_result set_system_responsiveness(bool enable) {
    return guarded("設定系統響應優先失敗：\n請以管理員身份執行程式\n錯誤: ", [&] {
        open_for_writing(SYSTEM_PROFILE).set("SystemResponsiveness", enable ? 0U : 10U);
        return "";
    });
}

setter_result set_game_priority(bool enable) {
    const NamedValues values{
        {"Scheduling Category", enable ? "High" : "Medium"},
        {"Priority", enable ? 8U : 2U},
        {"GPU Priority", enable ? 8U : 2U},
    };
    return guarded("設定遊戲優先級失敗：\n請以管理員身份執行程式\n錯誤: ", [&] {
        // Only enabling creates the task's key. "SFIO Priority" and "Background Only" are not
        // written here and keep what another tweak left.
        write_values(enable ? RegistryKey::create(GAMES_TASK) : open_for_writing(GAMES_TASK), values);
        return "遊戲任務優先級設定已更新。";
    });
}

setter_result set_kb_delay_multimedia_profile(bool enable) {
    const NamedValues values{
        {"Scheduling Category", enable ? "Idle" : "High"},
        {"SFIO Priority", enable ? "Idle" : "Normal"},
        {"Priority", enable ? 0U : 8U},
        {"GPU Priority", enable ? 0U : 8U},
    };
    return guarded("設定遊戲多imedia排程器失敗: ", [&] {
        write_values(RegistryKey::create(GAMES_TASK), values);
        return enable ? "遊戲多媒體排程器已設為 KB 延遲模式。" : "遊戲多媒體排程器已設為 預設高效能模式。";
    });
}

setter_result set_minecraft_kb_delay_optimization(bool enable) {
    return guarded("設定Minecraft擊退延遲優化時發生錯誤：", [&] {
        write_values(open_for_writing(GAMES_TASK), kb_delay_games_task(enable));
        // Turning this off leaves 20, while `set_system_responsiveness(false)` leaves 10.
        open_for_writing(SYSTEM_PROFILE).set("SystemResponsiveness", enable ? 0U : 20U);
        return "Minecraft擊退延遲排程器已加強設定。";
    });
}

bool check_minecraft_kb_delay_optimization() {
    // The `&&` chain stops at the first key that does not match, so the later ones are not opened.
    return false_on_failure([] { return games_task_delays_kb() && system_profile_delays_kb() && tcp_delays_kb(); });
}

}  // namespace core
