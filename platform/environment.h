#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What this process knows of itself and its surroundings.
namespace platform {

// From now on a DLL named without a folder comes from the system folder, never from beside the program, which may be
// the download folder. A program calls this before anything else.
void load_libraries_from_system_folder_only();

// A variable that is set to the empty text has a value.
std::optional<std::string> environment_variable(std::string_view name);

// Programs started afterwards do not inherit the variable.
void remove_environment_variable(std::string_view name);

// The command line's words after the program's own name.
std::vector<std::string> program_arguments();

std::filesystem::path executable_path();

// True when the executable is the desktop program's own file, with its resources inside, and no other host of its code.
bool is_packaged_run();

std::uint32_t process_id();

// The user's language and country, such as "zh_TW"; empty when the system does not tell.
std::string user_locale_name();

}  // namespace platform
