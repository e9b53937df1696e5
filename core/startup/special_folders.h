#pragma once

#include <filesystem>
#include <optional>

// The shell's services. Both report on standard output only.
namespace core {

// Spelled as in Windows' headers, which therefore cannot be included beside this one.
inline constexpr int CSIDL_COMMON_PROGRAMS = 23;
inline constexpr int CSIDL_COMMON_DESKTOPDIRECTORY = 25;

std::optional<std::filesystem::path> get_special_folder_path(int csidl);

void _notify_shell_of_changes();

}  // namespace core
