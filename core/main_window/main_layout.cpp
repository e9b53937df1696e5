#include "core/main_window/main_layout.h"

#include <string_view>

#include "core/main_window/element_keys.h"
#include "core/main_window/tweak_tabs.h"
#include "core/profiles/profile_catalog.h"
#include "core/startup/appearance.h"
#include "core/startup/elevation.h"
#include "core/startup/language.h"

namespace core {
namespace {

using namespace platform::forms;

Button wide_button(std::string_view key, std::string_view text_key, ButtonColours colours) {
    return {.caption = t(APP_LANG, text_key), .key = std::string(key), .colours = colours, .stretches = true};
}

Text administrator_line() {
    const bool elevated = is_admin() != 0;
    return {
        .text = t(APP_LANG, "app.permission_status") + ": " +
                t(APP_LANG, elevated ? "app.admin_privilege" : "app.need_admin"),
        .font = {"Helvetica", 10},
        .text_colour = elevated ? "green" : "red",
        .centred = true,
        .stretches = true,
    };
}

Row adapter_row(const interfaces& adapters, const std::string& selected_interface_name) {
    Texts interface_names;
    for (const auto& adapter : adapters) {
        interface_names.push_back(adapter.description);
    }
    return {
        Text{.text = t(APP_LANG, "app.select_interface") + ":"},
        ComboBox{.key = keys::INTERFACE,
                 .entries = interface_names,
                 .chosen = selected_interface_name,
                 .size = {48, 1},
                 .font = FONT_UI,
                 .text_colour = "white",
                 .background = INPUT_BG_COLOR,
                 .stretches = true,
                 .raises_event = true},
    };
}

Frame profiles_frame() {
    const auto row = [](Profile profile, ButtonColours colours) -> Row {
        const auto& entry = catalog_entry(profile);
        return {wide_button(entry.button_key, entry.name_text_key, colours)};
    };
    return {
        .layout =
            {
                row(Profile::recommended, BTN_COLORS.OPTIMIZE),
                row(Profile::low_latency, BTN_COLORS.PROFILE_LATENCY),
                row(Profile::stability, BTN_COLORS.PROFILE_STABILITY),
                row(Profile::kb_delay, BTN_COLORS.PROFILE_KB),
            },
        .stretches = true,
    };
}

Row slider_heading(keys::SliderKeys which, std::string_view text_key, const Values& initial) {
    return {
        Text{.text = t(APP_LANG, text_key)},
        Spacer{},
        Text{.text = std::to_string(initial.number(which.slider)),
             .key = which.value_text,
             .font = {FONT_UI.family, 10}},
    };
}

Slider slider(keys::SliderKeys which, const Values& initial) {
    return {.key = which.slider, .position = initial.number(which.slider), .stretches = true, .raises_event = true};
}

Row appearance_row() {
    return {
        Button{.caption = t(APP_LANG, "app.reset_default"), .key = keys::RESET_DEFAULT, .colours = {"white", "orange"}},
        ColourChooser{.caption = t(APP_LANG, "app.button.change_bg_color"),
                      .target = keys::COLOR_HEX,
                      .colours = {"white", "#555555"}},
        Button{.caption = t(APP_LANG, "app.button.restore_bg_color"),
               .key = keys::RESTORE_BG_COLOR,
               .colours = {"white", "#777777"}},
        Input{.key = keys::COLOR_HEX, .hidden = true, .raises_event = true},
    };
}

Row tools_row() {
    return {
        wide_button(keys::CHECK_STATUS, "app.check_status", BTN_COLORS.CHECK_STATUS),
        wide_button(keys::USE_SETTINGS, "app.use_settings", BTN_COLORS.USE_SETTINGS),
        wide_button(keys::AUTO_TUNE, "app.customize", BTN_COLORS.AUTO_TUNE),
        wide_button(keys::OPEN_DEVICE_MANAGER, "app.device_manager", BTN_COLORS.DEVICE_MGR),
    };
}

TextPane status_pane(const Values& initial) {
    return {
        .key = keys::OUTPUT,
        .text = initial.text(keys::OUTPUT),
        .size = {80, 10},
        .font = {"Courier New", 10},
        .text_colour = "white",
        .background = "#2c3e50",
        .scrolls_to_end = true,
        .raises_event = true,
    };
}

}  // namespace

Theme main_theme(const Colour& background) {
    return {
        .background = background,
        .input_background = INPUT_BG_COLOR,
        .text_colour = "#FFFFFF",
        .button_colours = {INSTALL_BUTTON_TEXT, INSTALL_BUTTON_BG},
        .font = FONT_UI,
        .padding = {2, 0},
        .margins = {6, 4},
    };
}

Layout main_layout(const Values& initial, const interfaces& adapters, const std::string& selected_interface_name) {
    return {
        {Text{.text = t(APP_LANG, "app.main_title"), .font = {"Helvetica", 20}, .centred = true, .stretches = true}},
        {Separator{}},
        {administrator_line()},
        adapter_row(adapters, selected_interface_name),
        {Separator{}},
        {wide_button(keys::OPEN_HOTKEY_WINDOW, "app.hotkeys.button", {"white", "#2c3e50"})},
        {profiles_frame()},
        slider_heading(keys::DELAY, "app.slider.delay_label", initial),
        {slider(keys::DELAY, initial)},
        slider_heading(keys::HITREG, "app.slider.hitreg_label", initial),
        {slider(keys::HITREG, initial)},
        {Separator{}},
        {wide_button(keys::APPLY_ALL, "app.apply_all", BTN_COLORS.APPLY_ALL),
         wide_button(keys::RESET_ALL, "app.reset_all", BTN_COLORS.RESET_ALL)},
        appearance_row(),
        tools_row(),
        {CheckBox{
            .caption = t(APP_LANG, "app.auto_kick"), .key = keys::AUTO_KICK, .ticked = initial.flag(keys::AUTO_KICK)}},
        {Separator{}},
        {tweak_tabs(initial)},
        {Separator{}},
        {Text{.text = t(APP_LANG, "app.current_status") + ":", .font = {"Helvetica", 12}}},
        {status_pane(initial)},
    };
}

}  // namespace core
