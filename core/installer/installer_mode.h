#pragma once

#include <filesystem>

// One executable is both the installer and the program. This decides which of the two a start is.
namespace core {

// What a start is unless something says otherwise.
inline constexpr bool INSTALLER_MODE = true;

// With this value in this environment variable, a start is the program.
inline constexpr const char* MODE_VARIABLE = "ZENTRAVA_RUZOREVIR_MODE";
inline constexpr const char* NORMAL_MODE = "NORMAL";

bool is_installer_mode();

// The marker file beside the running executable. It need not exist.
std::filesystem::path _install_config_path();

// Makes the executable in `folder` start as the program from now on.
void write_marker(const std::filesystem::path& folder);

}  // namespace core
