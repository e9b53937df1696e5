#include "core/installer/folder_cleaning.h"

#include <algorithm>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"

namespace core {
namespace {

namespace fs = std::filesystem;
using Extensions = std::vector<std::string>;

bool is_preserved(const fs::path& file, const Extensions& preserve_exts) {
    const auto name = platform::to_lower(platform::to_text(file.filename()));
    return std::ranges::any_of(preserve_exts, [&](const auto& ext) { return name.ends_with(platform::to_lower(ext)); });
}

std::vector<fs::path> listable_entries(const fs::path& folder) {
    try {
        return platform::list_folder(folder);
    } catch (const platform::Error&) {
        return {};
    }
}

void clean_folder(const fs::path& folder, const Extensions& preserve_exts) {
    for (const auto& entry : listable_entries(folder)) {
        if (platform::is_plain_folder(entry)) {
            clean_folder(entry, preserve_exts);
        } else if (is_preserved(entry, preserve_exts)) {
            continue;
        }
        try {
            platform::remove_entry(entry);
        } catch (const platform::Error&) {
            // It is in use or protected, or a folder that still holds something.
        }
    }
}

}  // namespace

bool _clean_install_dir_preserving_configs(const fs::path& install_path, const Extensions& preserve_exts) {
    try {
        clean_folder(install_path, preserve_exts);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void remove_tree(const fs::path& path) {
    if (platform::is_plain_folder(path)) {
        std::ranges::for_each(platform::list_folder(path), remove_tree);
    }
    platform::remove_entry(path);
}

}  // namespace core
