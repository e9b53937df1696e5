#include "core/hotkeys/listener.h"

#include <exception>
#include <mutex>
#include <optional>

#include <fmt/format.h>

#include "core/hotkeys/hot_swap.h"
#include "core/startup/user_settings.h"
#include "platform/console.h"
#include "platform/keyboard.h"

namespace core {
namespace {

using platform::HotkeyListener;
using platform::print_line;
using platform::forms::Poster;

std::mutex listener_lock;
std::optional<HotkeyListener> running_listener;

// Not `listener_lock`: that is held while the program's end waits for a swap.
std::mutex window_lock;
Poster latest_window;

void report_to(const Poster& window) {
    const std::scoped_lock lock(window_lock);
    latest_window = window;
}

// A swap takes seconds, and the window may have been built anew by the time it reports.
void post_to_latest_window(const std::string& key, const std::string& value) {
    const std::scoped_lock lock(window_lock);
    if (latest_window) {
        latest_window(key, value);
    }
}

HotkeyTable stored_hotkeys(const user_settings& settings) {
    const auto stored = settings.value(HOTKEYS_SETTING, Json());
    if (!stored.is_object()) {
        return {};
    }
    HotkeyTable table;
    for (const auto& [action_id, hotkey] : stored.items()) {
        if (!hotkey.is_string()) {
            return {};
        }
        table[action_id] = hotkey.get<std::string>();
    }
    return table;
}

void remove_old_hotkeys(HotkeyListener& listener) {
    try {
        listener.remove_all();
    } catch (const std::exception& error) {
        print_line(std::string("清除舊快捷鍵時發生錯誤 (可忽略): ") + error.what());
    }
}

void bind_hotkey(HotkeyListener& listener, const std::string& hotkey, const std::string& action_id) {
    try {
        listener.add(hotkey, [action_id] { execute_hot_swap(action_id, post_to_latest_window); });
        print_line(fmt::format("  - 快捷鍵已綁定: [{}] -> {}", hotkey, action_id));
    } catch (const std::exception& error) {
        print_line(fmt::format("  - 綁定快捷鍵 [{}] 失敗: {}", hotkey, error.what()));
    }
}

}  // namespace

void load_hotkeys() {
    KEYBOARD_AVAILABLE = platform::keyboard_hook_available();
    if (!KEYBOARD_AVAILABLE) {
        print_line("警告：全域鍵盤掛鉤功能未安裝，遊戲中快捷鍵已停用。");
        return;
    }
    HOTKEY_CONFIG = stored_hotkeys(_load_user_settings());
    print_line("========================================");
    print_line("遊戲中快捷鍵功能已啟用。");
    print_line("請在主視窗中選擇網卡以啟動切換功能。");
    print_line("========================================");
}

void update_hotkey_listener(const Poster& window) {
    if (!KEYBOARD_AVAILABLE) {
        return;
    }
    const std::scoped_lock lock(listener_lock);
    auto& listener = running_listener ? *running_listener : running_listener.emplace();
    report_to(window);
    remove_old_hotkeys(listener);
    for (const auto& [action_id, hotkey] : HOTKEY_CONFIG) {
        if (!action_id.empty() && !hotkey.empty()) {
            bind_hotkey(listener, hotkey, action_id);
        }
    }
}

void stop_hotkey_listener() {
    const std::scoped_lock lock(listener_lock);
    running_listener.reset();
    report_to({});
}

}  // namespace core
