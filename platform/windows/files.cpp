#include "platform/files.h"

#include <windows.h>

#include <array>
#include <optional>
#include <tuple>

#include <fmt/core.h>

#include "platform/windows/unique_handle.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr DWORD SHARE_ALL = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The times and attributes that a copy takes over.
FILE_BASIC_INFO details_of(const fs::path& file) {
    const auto handle =
        own_handle(CreateFileW(file.c_str(), FILE_READ_ATTRIBUTES, SHARE_ALL, nullptr, OPEN_EXISTING, 0, nullptr));
    FILE_BASIC_INFO details{};
    check(GetFileInformationByHandleEx(handle.get(), FileBasicInfo, &details, sizeof details));
    details.FileAttributes &=
        DWORD{FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE};
    return details;
}

void write_new_file(const fs::path& file, std::string_view content, std::optional<FILE_BASIC_INFO> details) {
    const auto handle =
        own_handle(CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    check(WriteFile(handle.get(), content.data(), static_cast<DWORD>(content.size()), &written, nullptr));
    check(FlushFileBuffers(handle.get()));
    if (details) {
        check(SetFileInformationByHandle(handle.get(), FileBasicInfo, &*details, sizeof *details));
    }
}

// A read-only file can be neither replaced nor deleted.
void make_writable(const fs::path& file) {
    const DWORD attributes = GetFileAttributesW(file.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        SetFileAttributesW(file.c_str(), attributes & ~DWORD{FILE_ATTRIBUTE_READONLY});
    }
}

void replace_file(const fs::path& file, std::string_view content, const std::optional<FILE_BASIC_INFO>& details) {
    // No two running threads share an id, and the time tells this draft from one that a crash left behind.
    auto draft = file;
    draft += fmt::format(".{:x}-{:x}.tmp", GetCurrentThreadId(), GetTickCount64());
    try {
        write_new_file(draft, content, details);
        check(MoveFileExW(draft.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
    } catch (const Error&) {
        make_writable(draft);
        DeleteFileW(draft.c_str());
        throw;
    }
}

// The volume, and the entry's number on it.
std::optional<std::tuple<DWORD, DWORD, DWORD>> identity_of(const fs::path& path) {
    auto* const opened =
        CreateFileW(path.c_str(), 0, SHARE_ALL, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (opened == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    const UniqueHandle handle(opened);
    BY_HANDLE_FILE_INFORMATION info{};
    check(GetFileInformationByHandle(handle.get(), &info));
    return std::tuple(info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow);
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
    const auto handle = own_handle(
        CreateFileW(file.c_str(), GENERIC_READ, SHARE_ALL, nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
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
    replace_file(file, content, std::nullopt);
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

void copy_over(const fs::path& source, const fs::path& target) {
    // CopyFileW would also copy the mark of a downloaded file, and Windows would warn at every start of the copy.
    const auto content = read_file(source);
    const auto details = details_of(source);
    make_writable(target);
    replace_file(target, content, details);
}

bool is_same_entry(const fs::path& a, const fs::path& b) {
    const auto identity = identity_of(a);
    return identity && identity == identity_of(b);
}

bool is_plain_folder(const fs::path& path) {
    // The answer for a path that leads nowhere has every bit set.
    constexpr DWORD KIND = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
    return (GetFileAttributesW(path.c_str()) & KIND) == FILE_ATTRIBUTE_DIRECTORY;
}

std::vector<fs::path> list_folder(const fs::path& folder) {
    if (folder.empty()) {
        throw not_found_error();  // the pattern alone would list the working folder
    }
    WIN32_FIND_DATAW found{};
    auto* const opened = FindFirstFileW((folder / L"*").c_str(), &found);
    if (opened == INVALID_HANDLE_VALUE) {
        throw last_error();
    }
    const Unique<HANDLE, FindClose> search(opened);
    std::vector<fs::path> entries;
    do {
        if (const std::wstring_view name = found.cFileName; name != L"." && name != L"..") {
            entries.push_back(folder / name);
        }
    } while (FindNextFileW(search.get(), &found) != FALSE);
    if (GetLastError() != ERROR_NO_MORE_FILES) {
        throw last_error();
    }
    return entries;
}

void remove_entry(const fs::path& path) {
    // Given a link, either call removes the link itself.
    if ((is_folder(path) ? RemoveDirectoryW(path.c_str()) : DeleteFileW(path.c_str())) != FALSE) {
        return;
    }
    if (const DWORD error = GetLastError(); error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) {
        throw win32_error(error);
    }
}

}  // namespace platform
