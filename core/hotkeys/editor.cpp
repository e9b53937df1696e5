#include "core/hotkeys/editor.h"

#include <algorithm>
#include <exception>
#include <stop_token>
#include <string>
#include <thread>

#include "core/hotkeys/listener.h"
#include "core/profiles/profile_catalog.h"
#include "core/startup/language.h"
#include "core/startup/user_settings.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/text.h"

namespace core {
namespace {

using namespace platform::forms;
using platform::print_line;

constexpr const char* HOTKEY_LIST = "-HOTKEY_LIST-";
constexpr const char* REMOVE_HOTKEY = "-REMOVE_HOTKEY-";
constexpr const char* ACTION_COMBO = "-ACTION_COMBO-";
constexpr const char* SET_KEY_BTN = "-SET_KEY_BTN-";
constexpr const char* CAPTURED_KEY_TEXT = "-CAPTURED_KEY_TEXT-";
constexpr const char* ADD_HOTKEY = "-ADD_HOTKEY-";
constexpr const char* SAVE_HOTKEYS = "-SAVE_HOTKEYS-";
constexpr const char* KEY_CAPTURED = "-KEY_CAPTURED-";
constexpr const char* KEY_CAPTURE_FAILED = "-KEY_CAPTURE_FAILED-";

constexpr const char* SET_KEY_CAPTION = "點此設定按鍵";

std::string display_name(const ProfileEntry& action) {
    return t(APP_LANG, action.action_text_key);
}

Texts action_display_names() {
    Texts names;
    for (const auto& action : PROFILE_CATALOG) {
        names.push_back(display_name(action));
    }
    return names;
}

// An id that is no profile's comes from a settings file edited by hand.
std::string binding_line(const HotkeyTable::value_type& binding) {
    const auto& [action_id, hotkey] = binding;
    const auto profile = profile_from_action_id(action_id);
    return "'" + hotkey + "' -> " + (profile ? display_name(catalog_entry(*profile)) : action_id);
}

Texts get_bindings_list() {
    Texts lines;
    for (const auto& binding : HOTKEY_CONFIG) {
        lines.push_back(binding_line(binding));
    }
    return lines;
}

Layout editor_layout(const Colour& input_bg_color, const Colour& frame_bg_color) {
    return {
        {Text{.text = t(APP_LANG, "app.hotkeys.current")}},
        {ListBox{.key = HOTKEY_LIST, .entries = get_bindings_list(), .size = {50, 6}}},
        {Button{.caption = t(APP_LANG, "app.hotkeys.remove_button"), .key = REMOVE_HOTKEY}},
        {Separator()},
        {Text{.text = t(APP_LANG, "app.hotkeys.add_new")}},
        {Text{.text = t(APP_LANG, "app.hotkeys.action"), .size = {10, 1}}, ComboBox{.key = ACTION_COMBO,
                                                                                    .entries = action_display_names(),
                                                                                    .size = {35, 1},
                                                                                    .text_colour = "white",
                                                                                    .background = input_bg_color}},
        {Text{.text = t(APP_LANG, "app.hotkeys.key"), .size = {10, 1}},
         Button{.caption = SET_KEY_CAPTION, .key = SET_KEY_BTN, .size = {15, 1}},
         Text{.key = CAPTURED_KEY_TEXT, .size = {20, 1}, .text_colour = "yellow", .background = frame_bg_color}},
        {Button{.caption = t(APP_LANG, "app.hotkeys.add_button"), .key = ADD_HOTKEY}},
        {Separator()},
        {Button{.caption = t(APP_LANG, "app.hotkeys.save_button"), .key = SAVE_HOTKEYS}},
    };
}

void capture_key_in_thread(const std::stop_token& stop, const Poster& window) {
    try {
        if (const auto hotkey = platform::read_hotkey(stop)) {
            window(KEY_CAPTURED, *hotkey);
        }
    } catch (const std::exception& error) {
        window(KEY_CAPTURE_FAILED, error.what());
    }
}

// One opening of the editor. Its end closes the window and ends a capture that is still pending.
class Editor {
public:
    Editor(const Colour& input_bg_color, const Colour& frame_bg_color)
        : window_({.title = t(APP_LANG, "app.hotkeys.title"), .modal = true},
                  editor_layout(input_bg_color, frame_bg_color)) {}

    void run() {
        for (auto event = window_.read(); event.key != WINDOW_CLOSED && event.key != SAVE_HOTKEYS;
             event = window_.read()) {
            handle(event);
        }
    }

private:
    void handle(const Event& event) {
        if (event.key == SET_KEY_BTN) {
            start_capture();
        } else if (event.key == KEY_CAPTURED) {
            print_line("捕獲到按鍵: " + event.posted);
            end_capture(event.posted, event.posted);
        } else if (event.key == KEY_CAPTURE_FAILED) {
            print_line("按鍵捕獲失敗: " + event.posted);
            end_capture("", "捕獲失敗!");
        } else if (event.key == ADD_HOTKEY) {
            add_binding(event.values.text(ACTION_COMBO));
        } else if (event.key == REMOVE_HOTKEY) {
            remove_binding(event.values.text(HOTKEY_LIST));
        }
    }

    void start_capture() {
        capture_ = std::jthread(capture_key_in_thread, window_.poster());
        window_.set_text(SET_KEY_BTN, "請按下按鍵...");
        window_.set_enabled(SET_KEY_BTN, false);
        window_.set_colours(SET_KEY_BTN, {"black", "yellow"});
    }

    void end_capture(const std::string& hotkey, const std::string& shown) {
        captured_key_combo_ = hotkey;
        window_.set_text(CAPTURED_KEY_TEXT, shown);
        window_.set_text(SET_KEY_BTN, SET_KEY_CAPTION);
        window_.set_enabled(SET_KEY_BTN, true);
        window_.set_colours(SET_KEY_BTN, {});
    }

    void add_binding(const std::string& chosen_name) {
        const auto* const action = std::ranges::find(PROFILE_CATALOG, chosen_name, display_name);
        if (action == PROFILE_CATALOG.end() || captured_key_combo_.empty()) {
            return;
        }
        HOTKEY_CONFIG[std::string(action->action_id)] = platform::to_lower(captured_key_combo_);
        window_.set_entries(HOTKEY_LIST, get_bindings_list());
        captured_key_combo_.clear();
        window_.set_text(CAPTURED_KEY_TEXT, "");
    }

    void remove_binding(const std::string& selected_line) {
        const auto binding = std::ranges::find(HOTKEY_CONFIG, selected_line, binding_line);
        if (binding != HOTKEY_CONFIG.end() && profile_from_action_id(binding->first)) {
            HOTKEY_CONFIG.erase(binding);
            window_.set_entries(HOTKEY_LIST, get_bindings_list());
        }
    }

    Window window_;
    std::string captured_key_combo_;  // captured and not yet added
    std::jthread capture_;
};

}  // namespace

void open_hotkey_window(const Colour& input_bg_color, const Colour& frame_bg_color, const Window& main_window) {
    if (!KEYBOARD_AVAILABLE) {
        popup_error({t(APP_LANG, "app.hotkeys.error_title"), t(APP_LANG, "app.hotkeys.error_no_keyboard_lib")});
        return;
    }
    Editor(input_bg_color, frame_bg_color).run();
    update_user_settings([](user_settings& settings) { settings[HOTKEYS_SETTING] = HOTKEY_CONFIG; });
    update_hotkey_listener(main_window.poster());
}

}  // namespace core
