#include "core/installer/installation.h"

#include <stdexcept>

#include "core/installer/installer_mode.h"
#include "core/installer/registration.h"
#include "core/installer/shortcut.h"
#include "core/operations/powershell.h"
#include "core/operations/wql.h"
#include "core/startup/elevation.h"
#include "core/startup/language.h"
#include "core/startup/special_folders.h"
#include "core/startup/start_up.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/environment.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/popups.h"

namespace core {
namespace {

namespace forms = platform::forms;
namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Lines = std::vector<std::string>;
using Outcome = InstallResult::Outcome;

void announce_stage(std::string_view key) {
    forms::popup_auto_close({"", t(APP_LANG, key)}, 1s, forms::Wait::until_closed);
}

InstallResult refuse(const std::string& reason) {
    forms::popup_error({reason});
    return {Outcome::failed};
}

void report(Lines& failures, const std::string& line) {
    platform::print_line(line);
    failures.push_back(line);
}

void copy_program(const fs::path& target_exe_path) {
    const auto current_exe_path = platform::executable_path();
    if (platform::is_same_entry(current_exe_path, target_exe_path)) {
        throw std::runtime_error(platform::to_text(target_exe_path) + " is the running installer itself");
    }
    platform::copy_over(current_exe_path, target_exe_path);
    write_marker(target_exe_path.parent_path());
}

void add_shortcut(const fs::path& target_exe_path, const fs::path& folder, const std::string& failure_prefix,
                  Lines& failures) {
    const auto result = create_shortcut(target_exe_path, folder / SHORTCUT_NAME, APP_NAME, APP_USER_MODEL_ID);
    if (!result.success) {
        report(failures, failure_prefix + result.msg);
    }
}

void register_program(const fs::path& install_path, const fs::path& target_exe_path, Lines& failures) {
    try {
        const auto registration = register_app_for_uninstallation_and_shell_integration(install_path, target_exe_path);
        if (!registration.failures.empty()) {
            report(failures, "應用程式註冊過程中發生錯誤：");
        }
        for (const auto& line : registration.failures) {
            report(failures, line);
        }
    } catch (const std::exception& error) {
        report(failures, std::string("註冊應用程式時發生未預期的錯誤: ") + error.what());
    }
}

Lines install(const InstallChoices& values) {
    // The registry and the shortcuts are read from other working folders than this process's.
    const auto install_path = fs::absolute(values.install_path).make_preferred();
    const auto target_exe_path = install_path / APP_EXE_NAME;
    Lines failures;

    announce_stage("installer.creating_dirs");
    platform::create_folders(install_path);
    platform::create_folders(START_MENU_DIR);

    _try_kill_existing_app();
    platform::sleep_for(500ms);

    announce_stage("installer.copying_files");
    copy_program(target_exe_path);

    announce_stage("installer.creating_shortcuts");
    if (values.create_desktop_shortcut) {
        add_shortcut(target_exe_path, DESKTOP_DIR, "桌面快捷方式創建失敗：", failures);
    }
    if (values.create_start_menu) {
        add_shortcut(target_exe_path, START_MENU_DIR, "開始選單快捷方式創建失敗：", failures);
    }

    announce_stage("installer.registering_app");
    register_program(install_path, target_exe_path, failures);
    _notify_shell_of_changes();
    return failures;
}

void run_if_present(platform::Tool tool, const platform::Arguments& arguments) {
    try {
        platform::run_tool(tool, arguments);
    } catch (const platform::Error&) {
        // Current Windows has no wmic. If a copy is still running, copying over it fails and says so.
    }
}

}  // namespace

InstallResult install_application(const InstallChoices& values) {
    try {
        if (const auto elevation = run_as_admin(); elevation != Elevation::held) {
            return {elevation == Elevation::requested ? Outcome::elevation_requested : Outcome::failed};
        }
        if (!platform::is_packaged_run()) {
            return refuse("請使用正式安裝包執行安裝程式（目前為腳本模式）。");
        }
        if (!platform::path_exists(values.install_path.parent_path())) {
            return refuse(t(APP_LANG, "installer.path_not_exist"));
        }
        return {Outcome::installed, install(values)};
    } catch (const std::exception& error) {
        return refuse(t(APP_LANG, "installer.install_failed") + ": " + error.what());
    }
}

void _try_kill_existing_app(const std::string& process_base_name) {
    // The installer is the same file as the program, and so bears the same name.
    const auto own_id = platform::process_id();
    run_if_present(platform::Tool::powershell, {"-NoProfile", "-Command",
                                                fmt::format("Get-Process -Name {} -ErrorAction SilentlyContinue | "
                                                            "Where-Object {{ $_.Id -ne {} }} | Stop-Process -Force",
                                                            powershell_literal(process_base_name), own_id)});
    const auto condition = fmt::format("name={} and ProcessId!={}", wql_literal(process_base_name + ".exe"), own_id);
    run_if_present(platform::Tool::wmic, {"process", "where", condition, "call", "terminate"});
}

}  // namespace core
