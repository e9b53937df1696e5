#include "core/installer/registration.h"

#include <fmt/format.h>

#include "core/operations/registry_values.h"
#include "core/operations/setter_result.h"
#include "platform/files.h"
#include "platform/registry.h"

namespace core {
namespace {

namespace fs = std::filesystem;

constexpr const char* DEFAULT_VALUE = "";

struct Application {
    std::string name;
    std::string folder;
    std::string exe;
    std::string exe_name;

    [[nodiscard]] std::string icon() const { return exe + ",0"; }
};

void write_key(const std::string& path, const NamedValues& values) {
    write_values(platform::RegistryKey::create(path), values);
}

setter_result write_uninstall_entry(const Application& app) {
    return guarded("ARP (解除安裝) 註冊失敗: ", [&] {
        write_key(UNINSTALL_KEY, {
                                     {"DisplayName", app.name},
                                     {"DisplayVersion", "1.0.0"},
                                     {"Publisher", APP_NAME},
                                     {"InstallLocation", app.folder},
                                     {"UninstallString", fmt::format(R"("{}" /uninstall)", app.exe)},
                                     {"DisplayIcon", app.icon()},
                                     {"NoModify", 1},
                                     {"NoRepair", 1},
                                     {"System.Software.AppId", APP_USER_MODEL_ID},
                                 });
        return "ARP (解除安裝) 註冊成功。";
    });
}

setter_result write_app_path(const Application& app) {
    return guarded("App Paths 註冊失敗: ", [&] {
        write_key(app_paths_key(app.exe_name), {{DEFAULT_VALUE, app.exe}, {"Path", app.folder}});
        return "App Paths 註冊成功。";
    });
}

setter_result write_application_entry(const Application& app) {
    return guarded(R"(HKCR\Applications 註冊失敗: )", [&] {
        const auto key = applications_key(app.exe_name);
        write_key(key, {{"AppUserModelID", APP_USER_MODEL_ID}});
        write_key(key + R"(\shell\open\command)", {{DEFAULT_VALUE, fmt::format(R"("{}" "%1")", app.exe)}});
        write_key(key + R"(\DefaultIcon)", {{DEFAULT_VALUE, app.icon()}});
        return R"(HKCR\Applications 註冊成功。)";
    });
}

setter_result write_capabilities(const Application& app) {
    return guarded("應用程式 Capabilities 註冊失敗: ", [&] {
        const auto capabilities = std::string(APPLICATION_KEY) + R"(\Capabilities)";
        write_key(APPLICATION_KEY, {{"ApplicationName", app.name}, {"ApplicationIcon", app.icon()}});
        write_key(capabilities, {{"ApplicationName", app.name},
                                 {"ApplicationDescription", "Network and system ruzorevir for gaming."}});
        write_key(REGISTERED_APPLICATIONS, {{app.name, capabilities}});
        return "應用程式 Capabilities 註冊成功。";
    });
}

}  // namespace

std::string app_paths_key(const std::string& app_exe_name) {
    return R"(SOFTWARE\Microsoft\Windows\CurrentVersion\App Paths\)" + app_exe_name;
}

std::string applications_key(const std::string& app_exe_name) {
    return R"(SOFTWARE\Classes\Applications\)" + app_exe_name;
}

Registration register_app_for_uninstallation_and_shell_integration(const fs::path& install_path,
                                                                   const fs::path& target_exe_path,
                                                                   const std::string& app_friendly_name) {
    const Application app{.name = app_friendly_name,
                          .folder = platform::to_text(install_path),
                          .exe = platform::to_text(target_exe_path),
                          .exe_name = platform::to_text(target_exe_path.filename())};

    const auto entry = write_uninstall_entry(app);
    if (!entry.success) {
        return {.success = false, .log = entry.msg, .failures = {entry.msg}};
    }
    Registration registration{.success = true, .log = entry.msg};
    for (const auto write : {write_app_path, write_application_entry, write_capabilities}) {
        const auto result = write(app);
        registration.log += "\n" + result.msg;
        if (!result.success) {
            registration.failures.push_back(result.msg);
        }
    }
    return registration;
}

std::optional<fs::path> registered_install_location() {
    const auto key = platform::RegistryKey::open_if_exists(UNINSTALL_KEY, platform::Access::read);
    const auto location = key ? key->get_text("InstallLocation") : std::nullopt;
    return location ? std::optional(platform::to_path(*location)) : std::nullopt;
}

}  // namespace core
