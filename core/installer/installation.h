#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/installer/identity.h"

namespace core {

// What the user chose in the install window.
struct InstallChoices {
    std::filesystem::path install_path;
    bool create_desktop_shortcut = false;
    bool create_start_menu = false;
};

struct [[nodiscard]] InstallResult {
    enum class Outcome {
        installed,
        failed,               // the user has been told why, and may try again
        elevation_requested,  // nothing was done; the caller ends this process
    };

    Outcome outcome;
    std::vector<std::string> failures;  // the lines about shortcuts and registration, which stop no installation
};

// Copies this executable into the chosen folder, makes the shortcuts and registers it. Nothing is undone after a
// failure, and no other file in the folder is touched but the marker.
InstallResult install_application(const InstallChoices& values);

// Ends every process of that name, given without ".exe", except this one. Reports nothing.
void _try_kill_existing_app(const std::string& process_base_name = APP_PROCESS_NAME);

}  // namespace core
