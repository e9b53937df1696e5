/*
 * Works out the install, shortcut and settings paths once and publishes them as read-only
 * references. The shell is asked first for the shortcut folders, with environment variables and
 * then fixed paths behind it. Until start_up() has run, the published paths are empty.
 */
#include "core/startup/start_up.h"

#include "core/startup/resources.h"
#include "core/startup/special_folders.h"
#include "platform/console.h"
#include "platform/environment.h"
#include "platform/files.h"

namespace core {
namespace {

namespace fs = std::filesystem;

// Written without a lock, which is why start_up() has to run before other threads read the paths.
struct {
    fs::path install_dir;
    fs::path desktop_dir;
    fs::path start_menu_dir;
    fs::path settings_dir;
    fs::path settings_file;
} paths;

fs::path folder_variable(std::string_view name, const fs::path& fallback) {
    const auto value = platform::environment_variable(name);
    return value ? platform::to_path(*value) : fallback;
}

void find_shortcut_folders() {
    auto all_users_desktop = get_special_folder_path(CSIDL_COMMON_DESKTOPDIRECTORY);
    auto all_users_start_menu = get_special_folder_path(CSIDL_COMMON_PROGRAMS);
    if (!all_users_desktop) {
        // Without PUBLIC this gives C:\Users\Public\Desktop.
        all_users_desktop = folder_variable("PUBLIC", R"(C:\Users\Public)") / "Desktop";
        platform::print_line("Warning: SHGetFolderPathW failed for Desktop, using fallback.");
    }
    if (!all_users_start_menu) {
        all_users_start_menu =
            folder_variable("ALLUSERSPROFILE", R"(C:\ProgramData)") / R"(Microsoft\Windows\Start Menu\Programs)";
        platform::print_line("Warning: SHGetFolderPathW failed for Start Menu, using fallback.");
    }
    paths.desktop_dir = *all_users_desktop;
    paths.start_menu_dir = *all_users_start_menu / "Zentrava Ruzorevir";
}

}  // namespace

// These refer to the members of `paths` and copy nothing, so what start_up() assigns later shows
// through them.
const fs::path& INSTALL_DIR = paths.install_dir;
const fs::path& DESKTOP_DIR = paths.desktop_dir;
const fs::path& START_MENU_DIR = paths.start_menu_dir;
const fs::path& SETTINGS_DIR = paths.settings_dir;
const fs::path& SETTINGS_FILE = paths.settings_file;

void start_up() {
    paths.install_dir = folder_variable("PROGRAMFILES", R"(C:\Program Files)") / "ZentravaRuzorevir";
    find_shortcut_folders();

    std::error_code ignored;
    // The fallback is evaluated even when APPDATA is set; the error_code overload keeps a failing
    // current_path() from throwing and gives an empty path.
    paths.settings_dir = folder_variable("APPDATA", fs::current_path(ignored)) / "ZentravaRuzorevir";
    paths.settings_file = paths.settings_dir / "user_settings.json";

    load_private_font(_resource_path({"fonts", "Gen-Jyuu-Gothic-P-Heavy-2.ttf"}));
}

}  // namespace core
