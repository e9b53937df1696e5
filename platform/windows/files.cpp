#include "platform/files.h"

#include <windows.h>

#include <array>

#include <fmt/core.h>

#include "platform/windows/unique_handle.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

void write_new_file(const fs::path& file, std::string_view content) {
    const auto handle =
        own_handle(CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    check(WriteFile(handle.get(), content.data(), static_cast<DWORD>(content.size()), &written, nullptr));
    check(FlushFileBuffers(handle.get()));
}

bool is_folder(const fs::path& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Windows has several errors for a folder that exists, such as "access denied" for the root of a drive.
DWORD create_folder(const fs::path& folder) {
    const DWORD error = CreateDirectoryW(folder.c_str(), nullptr) != FALSE ? ERROR_SUCCESS : GetLastError();
    return is_folder(folder) ? ERROR_SUCCESS : error;
}

}  // namespace

std::string read_file(const fs::path& file) {
    const auto handle =
        own_handle(CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    std::string content;
    std::array<char, 16384> chunk{};
    DWORD count = 0;
    do {
        check(ReadFile(handle.get(), chunk.data(), chunk.size(), &count, nullptr));
        content.append(chunk.data(), count);
    } while (count != 0);
    return content;
}

void write_file(const fs::path& file, std::string_view content) {
    // No two running threads share an id, and the time tells this draft from one that a crash left behind.
    auto draft = file;
    draft += fmt::format(".{:x}-{:x}.tmp", GetCurrentThreadId(), GetTickCount64());
    try {
        write_new_file(draft, content);
        check(MoveFileExW(draft.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
    } catch (const Error&) {
        DeleteFileW(draft.c_str());
        throw;
    }
}

void create_folders(const fs::path& folder) {
    DWORD error = create_folder(folder);
    if (error == ERROR_PATH_NOT_FOUND && folder.has_relative_path()) {
        create_folders(folder.parent_path());
        error = create_folder(folder);
    }
    if (error != ERROR_SUCCESS) {
        throw win32_error(error);
    }
}

}  // namespace platform
