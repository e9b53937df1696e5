#pragma once

#include <filesystem>
#include <string>

#include "core/operations/setter_result.h"

namespace core {

// Writes a ".lnk" file that starts `target_path` in its own folder. Never throws.
setter_result create_shortcut(const std::filesystem::path& target_path, const std::filesystem::path& shortcut_path,
                              const std::string& description, const std::string& app_user_model_id = "");

}  // namespace core
