#pragma once

#include <filesystem>

namespace core {

// Fixes the paths below and registers the private font. A program calls it first, before it starts any thread.
void start_up();

// Where the installer proposes to install.
extern const std::filesystem::path& INSTALL_DIR;

// Where the shortcuts go: the desktop of all users, and the program's own folder in their Start menu.
extern const std::filesystem::path& DESKTOP_DIR;
extern const std::filesystem::path& START_MENU_DIR;

extern const std::filesystem::path& SETTINGS_DIR;
extern const std::filesystem::path& SETTINGS_FILE;

}  // namespace core
