#include "core/hotkeys/hot_swap.h"

#include <exception>

#include <fmt/format.h>

#include "core/hotkeys/selected_adapter.h"
#include "core/profiles/fixed_profiles.h"
#include "core/refresh/refresh.h"
#include "platform/console.h"
#include "platform/text.h"

namespace core {
namespace {

using platform::print_line;

void report(const errors& failures, const std::string& profile_name) {
    if (failures.empty()) {
        print_line(fmt::format("[熱切換] 成功套用 Profile: {}。效果應已生效。", profile_name));
        print_line("[熱切換] 正在刷新網路狀態以套用變更...");
    } else {
        print_line("[熱切換] 完成，但有錯誤：\n" + platform::join(failures, "\n"));
    }
}

}  // namespace

errors _apply_profile_hotswap(const operations& steps) {
    errors failures;
    for (const auto& [func, description] : steps) {
        try {
            if (const auto result = func(); !result.success) {
                failures.push_back(fmt::format("切換失敗 ({}): {}", description, result.msg));
            }
        } catch (const std::exception& error) {
            failures.push_back(fmt::format("切換異常 ({}): {}", description, error.what()));
        }
    }
    return failures;
}

void execute_hot_swap(const std::string& action_id, const platform::forms::Poster& window) {
    // Taken once: the user may pick another adapter while the swap runs.
    const auto adapter = selected_adapter();
    if (adapter.guid.empty()) {
        print_line("[熱切換] 失敗：尚未在主程式中選擇網路卡。");
        return;
    }

    const auto profile_name = platform::replace_all(action_id, "profile_", "");
    print_line(fmt::format("\n[熱切換觸發] 正在為網卡 [{}] 套用 Profile: {}...", adapter.name, profile_name));
    const auto profile = profile_from_action_id(action_id);
    if (!profile) {
        print_line(fmt::format("[熱切換] 失敗：找不到對應的操作 '{}'。", action_id));
        return;
    }
    report(_apply_profile_hotswap(profile_operations(*profile, adapter.guid)), profile_name);

    // Never with the session kick: the player is in the middle of a game.
    if (const auto refresh = use_settings_now(adapter.guid, adapter.name, false); !refresh.success) {
        print_line("[熱切換] 網路狀態刷新時發生錯誤: " + refresh.msg);
        return;
    }
    print_line("[熱切換] 網路狀態刷新完成。");
    if (window) {
        window(HOTKEY_APPLIED, "");
    }
}

}  // namespace core
