#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// What `std::filesystem` leaves out or, with this compiler on Windows, gets wrong. Failures throw `Error`.
namespace platform {

// Between UTF-8 and the system's own spelling of a path, whatever the code page.
inline std::filesystem::path to_path(std::string_view text) {
    return std::u8string(text.begin(), text.end());
}

inline std::string to_text(const std::filesystem::path& path) {
    const auto text = path.u8string();
    return {text.begin(), text.end()};
}

// True for a file, a folder or anything else; false also when the system will not tell.
inline bool path_exists(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

std::string read_file(const std::filesystem::path& file);

// Replaces the file in one step: after a failure or a power cut it holds the old content or the new, never a part.
void write_file(const std::filesystem::path& file, std::string_view content);

// Creates the folder and those above it. One that exists is no error.
void create_folders(const std::filesystem::path& folder);

// Copies the content, the time stamps and the attributes. Replaces `target` in one step, as `write_file` does.
void copy_over(const std::filesystem::path& source, const std::filesystem::path& target);

// Whether two paths, however spelled, lead to one file or folder. False when either leads nowhere.
bool is_same_entry(const std::filesystem::path& a, const std::filesystem::path& b);

// A folder that is no link or junction to another.
bool is_plain_folder(const std::filesystem::path& path);

// The full paths of what lies directly in the folder.
std::vector<std::filesystem::path> list_folder(const std::filesystem::path& folder);

// Deletes a file, an empty folder, or a link without what it leads to. One that is missing is no error.
void remove_entry(const std::filesystem::path& path);

}  // namespace platform
