#pragma once

#include <filesystem>
#include <initializer_list>
#include <string_view>

namespace core {

// The path of a resource file beside the executable. The file need not exist.
std::filesystem::path _resource_path(std::initializer_list<std::string_view> parts);

// The windows' icon file; where there is none they show the icon inside the executable.
std::filesystem::path icon_path();

// Makes the font usable by this process, if the file is there.
void load_private_font(const std::filesystem::path& ttf_path);

}  // namespace core
