#include "core/installer/installer_windows.h"

#include <optional>
#include <thread>

#include "core/installer/installation.h"
#include "core/installer/installer_mode.h"
#include "core/startup/appearance.h"
#include "core/startup/elevation.h"
#include "core/startup/language.h"
#include "core/startup/resources.h"
#include "core/startup/start_up.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/process.h"
#include "platform/shell.h"

namespace core {
namespace {

namespace fs = std::filesystem;
using namespace platform::forms;
using namespace std::chrono_literals;

constexpr const char* INSTALL_BG_THEME = "#01143B";

constexpr ButtonColours ORDINARY{INSTALL_BUTTON_TEXT, INSTALL_BUTTON_BG};
constexpr ButtonColours CONFIRMING{INSTALL_BUTTON_TEXT, INSTALL_ACCENT};
constexpr ButtonColours CANCELLING{INSTALL_BUTTON_TEXT, INSTALL_CANCEL_BG};

constexpr const char* RESTART_ADMIN = "-RESTART_ADMIN-";
constexpr const char* CANCEL_PERMISSION = "-CANCEL_PERMISSION-";
constexpr const char* CHINESE = "-ZH-";
constexpr const char* ENGLISH = "-EN-";
constexpr const char* CANCEL = "-CANCEL-";
constexpr const char* INSTALL_PATH = "-INSTALL_PATH-";
constexpr const char* BROWSE = "-BROWSE-";
constexpr const char* CREATE_DESKTOP_SHORTCUT = "-CREATE_DESKTOP_SHORTCUT-";
constexpr const char* CREATE_START_MENU = "-CREATE_START_MENU-";
constexpr const char* LAUNCH_AFTER_INSTALL = "-LAUNCH_AFTER_INSTALL-";
constexpr const char* INSTALL = "-INSTALL-";

Text centred_line(std::string_view text_key, int points) {
    return {.text = t(APP_LANG, text_key), .font = {"Helvetica", points}, .centred = true, .stretches = true};
}

Button fixed_button(std::string_view text_key, const char* key, ButtonColours colours) {
    return {.caption = t(APP_LANG, text_key), .key = key, .size = {15, 1}, .colours = colours};
}

Button stretching_button(std::string_view text_key, const char* key, int width, ButtonColours colours) {
    return {.caption = t(APP_LANG, text_key), .key = key, .size = {width, 1}, .colours = colours, .stretches = true};
}

CheckBox ticked_box(std::string_view text_key, const char* key) {
    return {.caption = t(APP_LANG, text_key), .key = key, .ticked = true};
}

Layout permission_layout() {
    return {
        {centred_line("installer.need_admin_title", 16)},
        {Separator()},
        {centred_line("installer.need_admin_line1", 11)},
        {centred_line("installer.need_admin_line2", 11)},
        {Separator()},
        {stretching_button("installer.restart_admin", RESTART_ADMIN, 20, CONFIRMING)},
        {stretching_button("installer.cancel_install", CANCEL_PERMISSION, 20, CANCELLING)},
    };
}

Layout lang_layout() {
    return {
        {Text{.text = t(APP_LANG, "installer.choose_lang_prompt"), .font = {"Helvetica", 12}}},
        {fixed_button("installer.btn_chinese", CHINESE, ORDINARY)},
        {fixed_button("installer.btn_english", ENGLISH, ORDINARY)},
        {fixed_button("installer.cancel", CANCEL, CANCELLING)},
    };
}

Layout install_layout() {
    return {
        {centred_line("installer.title", 20)},
        {Separator()},
        {centred_line("installer.welcome", 12)},
        {Separator()},
        {Text{.text = t(APP_LANG, "installer.install_path")},
         Input{.key = INSTALL_PATH,
               .text = platform::to_text(INSTALL_DIR),
               .size = {50, 1},
               .text_colour = "white",
               .background = "#4E5D6C",
               .stretches = true},
         Button{.caption = t(APP_LANG, "installer.browse"), .key = BROWSE, .colours = ORDINARY}},
        {Separator()},
        {ticked_box("installer.create_desktop_shortcut", CREATE_DESKTOP_SHORTCUT)},
        {ticked_box("installer.create_start_menu", CREATE_START_MENU)},
        {ticked_box("installer.launch_after_install", LAUNCH_AFTER_INSTALL)},
        {Separator()},
        {stretching_button("installer.install", INSTALL, 15, CONFIRMING),
         stretching_button("installer.cancel", CANCEL, 15, CANCELLING)},
    };
}

WindowOptions dialog(std::string_view title_key, const Colour& background) {
    return {.title = t(APP_LANG, title_key), .background = background, .icon = icon_path(), .modal = true};
}

PopupOptions popup_colours() {
    return {.background = INSTALL_BG, .text_colour = INSTALL_TEXT};
}

// Every event of these windows is an answer.
std::string ask(const WindowOptions& options, const Layout& layout) {
    return Window(options, layout).read().key;
}

void offer_elevated_restart() {
    auto options = dialog("installer.need_admin_title", INSTALL_BG);
    options.keep_on_top = true;
    if (ask(options, permission_layout()) != RESTART_ADMIN) {
        return;
    }
    try {
        popup_auto_close({t(APP_LANG, "installer.elevating_title"), t(APP_LANG, "installer.elevating_body")}, 3s,
                         Wait::no, popup_colours());
        platform::request_elevated_copy();
        platform::sleep_for(2s);
    } catch (const std::exception& error) {
        popup_error({t(APP_LANG, "installer.elevate_failed_title"),
                     _t("installer.elevate_failed_body", fmt::arg("error", error.what()))},
                    popup_colours());
    }
}

std::optional<Language> choose_language() {
    const auto answer = ask(dialog("installer.choose_lang_title", INSTALL_BG), lang_layout());
    if (answer != CHINESE && answer != ENGLISH) {
        return std::nullopt;
    }
    return answer == CHINESE ? Language::zh_tw : Language::en_us;
}

InstallChoices choices_in(const Values& install_values) {
    return {.install_path = platform::to_path(install_values.text(INSTALL_PATH)),
            .create_desktop_shortcut = install_values.flag(CREATE_DESKTOP_SHORTCUT),
            .create_start_menu = install_values.flag(CREATE_START_MENU)};
}

void delayed_launch(const fs::path& install_path, Language current_language) {
    platform::sleep_for(3s);
    try {
        const auto target_exe_path = install_path / APP_EXE_NAME;
        if (!platform::path_exists(target_exe_path)) {
            platform::print_line(
                _t("installer.launch_not_found_log", fmt::arg("path", platform::to_text(target_exe_path))));
            return;
        }
        platform::start_program(target_exe_path, {{MODE_VARIABLE, NORMAL_MODE},
                                                  {std::string(LANGUAGE_VARIABLE), language_code(current_language)}});
        platform::print_line(t(APP_LANG, "installer.launch_success_log"));
    } catch (const std::exception& error) {
        platform::print_line(_t("installer.launch_failed_log", fmt::arg("error", error.what())));
    }
}

void browse_for_folder(Window& install_window) {
    const auto folder = choose_folder(t(APP_LANG, "installer.browse_folder"), INSTALL_DIR);
    if (folder && !folder->empty()) {
        install_window.set_text(INSTALL_PATH, platform::to_text(*folder));
    }
}

void finish_installation(Window& install_window, const Values& install_values, const Texts& failures) {
    Texts texts{t(APP_LANG, "installer.install_complete"), t(APP_LANG, "installer.install_success")};
    texts.insert(texts.end(), failures.begin(), failures.end());
    auto options = popup_colours();
    options.keep_on_top = true;
    popup_scrolled(texts, {80, 15}, options);

    std::jthread launch_thread;
    if (install_values.flag(LAUNCH_AFTER_INSTALL)) {
        launch_thread = std::jthread(delayed_launch, choices_in(install_values).install_path, APP_LANG.load());
        platform::sleep_for(1s);
    }
    install_window.close();
    platform::sleep_for(1s);
}

void run_install_window() {
    Window install_window(dialog("installer.title", INSTALL_BG_THEME), install_layout());
    for (;;) {
        const auto event = install_window.read();
        if (event.key == WINDOW_CLOSED || event.key == CANCEL) {
            return;
        }
        if (event.key == BROWSE) {
            browse_for_folder(install_window);
        } else if (event.key == INSTALL) {
            const auto result = install_application(choices_in(event.values));
            if (result.outcome == InstallResult::Outcome::installed) {
                finish_installation(install_window, event.values, result.failures);
            }
            if (result.outcome != InstallResult::Outcome::failed) {
                return;
            }
        }
    }
}

}  // namespace

void main_installer() {
    Theme theme{.background = INSTALL_BG, .text_colour = INSTALL_TEXT, .button_colours = ORDINARY};
    set_theme(theme);
    if (is_admin() == 0) {
        offer_elevated_restart();
    } else if (const auto current_language = choose_language()) {
        APP_LANG = *current_language;
        run_install_window();
        theme.input_background = INSTALL_BG;
        set_theme(theme);
    }
}

}  // namespace core
