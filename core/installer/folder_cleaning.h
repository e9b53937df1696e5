#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Neither function follows a link or junction: it counts as a file, and what it leads to stays.
namespace core {

// Deletes everything inside the folder but the files whose names end with one of `preserve_exts`, in any letter case,
// and the folders that hold them. What cannot be listed or deleted is skipped, and the result is still true.
bool _clean_install_dir_preserving_configs(const std::filesystem::path& install_path,
                                           const std::vector<std::string>& preserve_exts = {".txt", ".json"});

// Deletes a file, or a folder with everything in it. One that is missing is no error; the first refusal throws.
void remove_tree(const std::filesystem::path& path);

}  // namespace core
