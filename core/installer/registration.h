#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/installer/identity.h"

// The program's entries under HKEY_LOCAL_MACHINE: in the list of installed programs, and with the shell.
namespace core {

inline constexpr const char* UNINSTALL_KEY =
    R"(SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\{C1A2763B-981D-4D38-B6E4-282A75E5B157})";
inline constexpr const char* APPLICATION_KEY = R"(SOFTWARE\ZentravaRuzorevir\ZentravaRuzorevir)";
inline constexpr const char* REGISTERED_APPLICATIONS = R"(SOFTWARE\RegisteredApplications)";

std::string app_paths_key(const std::string& app_exe_name);
std::string applications_key(const std::string& app_exe_name);

struct Registration {
    bool success = false;               // the uninstall entry was written; without it nothing else is tried
    std::string log;                    // one line for each group of entries
    std::vector<std::string> failures;  // those of the lines that tell of a failure
};

// Nothing is rolled back after a failure.
Registration register_app_for_uninstallation_and_shell_integration(const std::filesystem::path& install_path,
                                                                   const std::filesystem::path& target_exe_path,
                                                                   const std::string& app_friendly_name = APP_NAME);

// The folder that the uninstall entry names, if there is one.
std::optional<std::filesystem::path> registered_install_location();

}  // namespace core
