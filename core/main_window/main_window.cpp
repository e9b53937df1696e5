#include "core/main_window/main_window.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/adapters/discovery.h"
#include "core/hotkeys/editor.h"
#include "core/hotkeys/hot_swap.h"
#include "core/hotkeys/listener.h"
#include "core/hotkeys/selected_adapter.h"
#include "core/installer/installer_mode.h"
#include "core/installer/installer_windows.h"
#include "core/main_window/action.h"
#include "core/main_window/apply_all.h"
#include "core/main_window/custom_plan.h"
#include "core/main_window/element_keys.h"
#include "core/main_window/main_layout.h"
#include "core/main_window/profile_buttons.h"
#include "core/main_window/reset_buttons.h"
#include "core/main_window/slider_controls.h"
#include "core/main_window/window_settings.h"
#include "core/startup/appearance.h"
#include "core/startup/elevation.h"
#include "core/startup/language.h"
#include "core/startup/resources.h"
#include "platform/colour.h"
#include "platform/console.h"
#include "platform/process.h"

namespace core {
namespace {

namespace forms = platform::forms;
using forms::Event;
using forms::Values;
using platform::print_line;

// A saved description stays even if that adapter is gone, so that no other is tuned in its place.
std::string initial_interface_name(const WindowSettings& settings, const interfaces& adapters) {
    const auto saved = settings.get_default().text(keys::INTERFACE);
    return saved.empty() && !adapters.empty() ? adapters.front().description : saved;
}

forms::Window open_window(const WindowSettings& settings, const interfaces& adapters) {
    forms::set_theme(main_theme(settings.background()));
    return {{.title = t(APP_LANG, "app.title"),
             .background = settings.background(),
             .icon = icon_path(),
             .resizable = true},
            main_layout(settings.get_default(), adapters, initial_interface_name(settings, adapters))};
}

void open_device_manager() {
    try {
        platform::start_device_manager();
    } catch (const std::exception& error) {
        forms::popup_scrolled({"Error", std::string("Could not open Device Manager:\n") + error.what()}, REPORT_SIZE);
    }
}

using ActionHandler = std::function<void(const Action&)>;

// Empty unless the key is that of a button which needs an adapter.
ActionHandler action_handler(std::string_view key) {
    if (const auto profile = profile_from_button_key(key)) {
        return std::bind_front(_handle_static_profile, *profile);
    }
    static const std::map<std::string_view, ActionHandler> handlers{
        {keys::APPLY_ALL, apply_all},
        {keys::RESET_ALL, reset_all},
        {keys::USE_SETTINGS, apply_sliders},
        {keys::AUTO_TUNE, open_custom_plan_dialog},
        {keys::CHECK_STATUS, [](const Action& action) { show_status(action.window, action.adapter); }},
    };
    const auto found = handlers.find(key);
    return found == handlers.end() ? nullptr : found->second;
}

// The life of one main window. A new background, or a reset of the settings, takes a new one.
class WindowPass {
public:
    WindowPass(const interfaces& adapters, Values last_values)
        : adapters_(adapters), settings_(std::move(last_values)), window_(open_window(settings_, adapters)) {}

    // Handles events until the window has to go, then closes it and saves. Gives the values that the next window starts
    // from, or nothing when the user has closed this one.
    std::optional<Values> run() {
        begin();
        for (;;) {
            auto event = window_.read();
            if (event.key == keys::RESET_DEFAULT && reset_to_defaults(settings_)) {
                return end({});
            }
            if (event.key == forms::WINDOW_CLOSED) {
                end(std::move(event.values));
                return std::nullopt;
            }
            if (const auto colour = new_background(event)) {
                settings_.set_background(*colour);
                return end(std::move(event.values));
            }
            handle(event);
        }
    }

private:
    void begin() {
        if (KEYBOARD_AVAILABLE) {
            update_hotkey_listener(window_.poster());
        }
        const auto* const adapter = adapter_named(initial_interface_name(settings_, adapters_));
        if (adapter == nullptr) {
            return;
        }
        if (settings_.get_default().text(keys::OUTPUT).empty()) {
            show_status(window_, *adapter);
        }
        select_adapter({adapter->guid, adapter->description});
        print_line("[程式啟動] 熱切換功能已預設為對 [" + adapter->description + "] 生效。");
    }

    Values end(Values values) {
        window_.close();
        settings_.save_all_settings(values);
        return values;
    }

    [[nodiscard]] std::optional<forms::Colour> new_background(const Event& event) const {
        if (event.key == keys::RESTORE_BG_COLOR) {
            return DEFAULT_BACKGROUND;
        }
        if (event.key == keys::COLOR_HEX) {
            const auto new_color = event.values.text(keys::COLOR_HEX);
            const auto rgb = forms::parse_colour(new_color);
            if (rgb && rgb != forms::parse_colour(settings_.background())) {
                return new_color;
            }
        }
        return std::nullopt;
    }

    void handle(const Event& event) {
        const auto& key = event.key;
        const auto& values = event.values;
        if (const auto handler = action_handler(key)) {
            act(handler, values);
        } else if (key == keys::INTERFACE) {
            choose_adapter(values);
        } else if (key == keys::QOS_SCHEDULER) {
            window_.set_enabled(keys::QOS_APP, values.flag(key));
            window_.set_enabled(keys::QOS_DSCP, values.flag(key));
        } else if (key == keys::DELAY.slider) {
            show_slider_value(window_, keys::DELAY, values.number(key));
        } else if (key == keys::HITREG.slider) {
            show_slider_value(window_, keys::HITREG, values.number(key));
        } else if (key == keys::OPEN_DEVICE_MANAGER) {
            open_device_manager();
        } else if (key == keys::OPEN_HOTKEY_WINDOW) {
            edit_hotkeys();
        } else if (key == HOTKEY_APPLIED) {
            show_status_after_hot_swap();
        }
    }

    void act(const ActionHandler& handler, const Values& values) {
        if (const auto* const adapter = adapter_named(values.text(keys::INTERFACE))) {
            handler({window_, settings_, values, *adapter});
        } else {
            show_report("error.select_interface", "error.select_interface_msg");
        }
    }

    void choose_adapter(const Values& values) {
        const auto* const adapter = adapter_named(values.text(keys::INTERFACE));
        if (adapter == nullptr) {
            return;
        }
        select_adapter({adapter->guid, adapter->description});
        print_line("[網卡已選擇] 熱切換功能將對 [" + adapter->description + "] 生效。");
        try {
            settings_.set(keys::INTERFACE, adapter->description);
            settings_.set("-INTERFACE_GUID-", adapter->guid);
            settings_.save();
        } catch (const std::exception& error) {
            print_line(std::string("Error saving interface selection: ") + error.what());
        }
        show_status(window_, *adapter);
    }

    void edit_hotkeys() {
        open_hotkey_window(INPUT_BG_COLOR, settings_.background(), window_);
        // The editor has saved its table, and our next save must not put the old one back. Without the hook the table
        // was never loaded, and the stored one has to stay.
        if (KEYBOARD_AVAILABLE) {
            settings_.set(HOTKEYS_SETTING, HOTKEY_CONFIG);
        }
    }

    void show_status_after_hot_swap() {
        print_line("[GUI] 收到快捷鍵套用完成通知，正在更新狀態顯示...");
        if (const auto swapped = selected_adapter(); !swapped.guid.empty()) {
            show_status(window_, {.description = swapped.name, .guid = swapped.guid});
        }
    }

    [[nodiscard]] const NetworkInterface* adapter_named(const std::string& description) const {
        const auto found = std::ranges::find(adapters_, description, &NetworkInterface::description);
        return found == adapters_.end() ? nullptr : &*found;
    }

    const interfaces& adapters_;
    WindowSettings settings_;
    forms::Window window_;
};

// However the program ends, a hot swap that is running must not be cut off halfway.
struct HotkeyScope {
    HotkeyScope() = default;
    ~HotkeyScope() { stop_hotkey_listener(); }
    HotkeyScope(const HotkeyScope&) = delete;
    HotkeyScope& operator=(const HotkeyScope&) = delete;
};

}  // namespace

void main() {
    if (is_installer_mode()) {
        main_installer();
        return;
    }
    if (run_as_admin() != Elevation::held) {
        return;
    }
    init_app_lang();
    _ensure_settings_dir();
    const auto adapters = find_network_interfaces();

    const HotkeyScope hotkeys;
    std::optional<Values> last_values = Values();
    while (last_values) {
        last_values = WindowPass(adapters, *last_values).run();
    }
}

}  // namespace core
