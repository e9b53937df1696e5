#include "core/installer/uninstaller.h"

#include <functional>
#include <stdexcept>

#include "core/installer/folder_cleaning.h"
#include "core/installer/registration.h"
#include "core/startup/special_folders.h"
#include "core/startup/start_up.h"
#include "platform/console.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/popups.h"
#include "platform/process.h"
#include "platform/registry.h"
#include "platform/text.h"

namespace core {
namespace {

namespace forms = platform::forms;
namespace fs = std::filesystem;

// A running executable cannot be deleted, and this one runs until the user closes the last popup, so the batch file
// tries once a second, for an hour at most. It waits with ping, because `timeout` needs a console to read from.
// The paths come in variables, so no code page decodes them, and are expanded late, when the line has been parsed.
constexpr std::string_view DELETE_FILES = R"(@echo off
echo Uninstalling Zentrava Ruzorevir...
setlocal EnableDelayedExpansion
set ZO_TRIES=3600
:retry
del /f /q /a "!ZO_PROGRAM!"
if not exist "!ZO_PROGRAM!" goto deleted
set /a ZO_TRIES-=1
if %ZO_TRIES% equ 0 goto done
"!ZO_PING!" -n 2 127.0.0.1 >nul
goto retry
:deleted
del /f /q /a "!ZO_MARKER!"
)";

// Without /s, only an empty folder goes.
constexpr std::string_view REMOVE_FOLDER = R"(rd "!ZO_FOLDER!"
)";

constexpr std::string_view DELETE_ITSELF = R"(:done
endlocal
del "%~f0"
)";

// Steps that do not keep each other from being tried.
class Steps {
public:
    void attempt(const std::string& failure_prefix, const std::function<void()>& step) {
        try {
            step();
        } catch (const std::exception& error) {
            failures_.push_back(failure_prefix + error.what());
            platform::print_line(failures_.back());
        }
    }

    void delete_key(const std::string& path) {
        attempt("刪除機碼 " + path + " 失敗: ", [&] { platform::delete_key_tree(path); });
    }

    void throw_if_any_failed() const {
        if (!failures_.empty()) {
            throw std::runtime_error(platform::join(failures_, "\n"));
        }
    }

private:
    std::vector<std::string> failures_;
};

void remove_shell_integration() {
    Steps steps;
    steps.delete_key(app_paths_key(APP_EXE_NAME));
    steps.delete_key(applications_key(APP_EXE_NAME));
    steps.delete_key(APPLICATION_KEY);
    steps.attempt("刪除 RegisteredApplications 值失敗: ", [] {
        if (const auto key = platform::RegistryKey::open_if_exists(REGISTERED_APPLICATIONS, platform::Access::write)) {
            key->remove(APP_NAME);
        }
    });
    steps.attempt("刪除開始選單目錄失敗: ", [] { remove_tree(START_MENU_DIR); });
    steps.attempt("刪除桌面捷徑失敗: ", [] { platform::remove_entry(DESKTOP_DIR / SHORTCUT_NAME); });
    steps.throw_if_any_failed();
}

void remove_uninstall_entry() {
    Steps steps;
    steps.delete_key(UNINSTALL_KEY);
    steps.throw_if_any_failed();
}

fs::path write_deleter_script(const fs::path& install_path) {
    const auto temp = platform::environment_variable("TEMP").value_or("");
    if (temp.empty()) {
        throw std::runtime_error("The environment variable TEMP is not set.");
    }
    std::string script_content(DELETE_FILES);
    // `rd` removes a link or junction however much lies behind it.
    if (platform::is_plain_folder(install_path)) {
        script_content += REMOVE_FOLDER;
    }
    script_content += DELETE_ITSELF;

    auto deleter_script_path = platform::to_path(temp) / "unins_zo.bat";
    platform::write_file(deleter_script_path, platform::replace_all(script_content, "\n", "\r\n"));
    return deleter_script_path;
}

void remove_entry_and_files(const fs::path& install_path) {
    using platform::to_text;
    const auto script = write_deleter_script(install_path);
    remove_uninstall_entry();
    try {
        platform::start_detached_batch(script, {{"ZO_PROGRAM", to_text(install_path / APP_EXE_NAME)},
                                                {"ZO_MARKER", to_text(install_path / MARKER_NAME)},
                                                {"ZO_FOLDER", to_text(install_path)},
                                                {"ZO_PING", to_text(platform::tool_path(platform::Tool::ping))}});
    } catch (const std::exception&) {
        register_app_for_uninstallation_and_shell_integration(install_path, install_path / APP_EXE_NAME);
        throw;
    }
}

// Whichever copy runs, the installation that Windows knows of is removed, and a copy elsewhere, such as the
// downloaded one, stays. The uninstall entry goes last: another try starts from it, and needs it to know the folder.
// False when no installation folder is registered, so that no file was deleted.
bool uninstall() {
    remove_shell_integration();

    const auto location = registered_install_location();
    // A relative path would be taken from wherever the batch file happens to run.
    const bool is_installed = location && location->is_absolute();
    if (is_installed) {
        remove_entry_and_files(*location);
    } else {
        remove_uninstall_entry();
    }
    _notify_shell_of_changes();
    return is_installed;
}

}  // namespace

void uninstall_application() {
    if (!forms::popup_yes_no({"您確定要將 Zentrava Ruzorevir 從您的電腦中移除嗎？"},
                             {.title = "解除安裝 Zentrava Ruzorevir"})) {
        return;
    }
    try {
        const auto outcome = uninstall()
                                 ? "Zentrava Ruzorevir 已成功解除安裝。"
                                 : "找不到已安裝的 Zentrava Ruzorevir，因此沒有刪除任何檔案；其捷徑與登錄項目已移除。";
        forms::popup({outcome}, {.title = "解除安裝完成"});
    } catch (const std::exception& error) {
        forms::popup_error({std::string("解除安裝過程中發生錯誤: ") + error.what()}, {.title = "解除安裝失敗"});
    }
}

}  // namespace core
