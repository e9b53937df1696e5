#include "platform/shell.h"

#include <windows.h>

#include <shellapi.h>
#include <shlobj.h>

#include <array>

#include "platform/environment.h"
#include "platform/windows/win32_error.h"

namespace platform {

int is_user_an_admin() {
    // A process keeps the rights that it was started with, and the API is asked for them again and again.
    static const int answer = IsUserAnAdmin();
    return answer;
}

void request_elevated_copy() {
    const auto program = executable_path();
    // Unlike ShellExecuteW, this form tells a declined prompt from a refusal. The caller is about to end, so the
    // request must be complete on return; it also reports a failure itself.
    SHELLEXECUTEINFOW request{
        .cbSize = sizeof request,
        .fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI,
        .lpVerb = L"runas",
        .lpFile = program.c_str(),
        .lpParameters = program.c_str(),
        .nShow = SW_SHOWNORMAL,
    };
    if (ShellExecuteExW(&request) == FALSE && GetLastError() != ERROR_CANCELLED) {
        throw last_error();
    }
}

std::optional<std::filesystem::path> special_folder(int csidl) {
    std::array<wchar_t, MAX_PATH> path{};
    if (SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path.data()) != S_OK) {
        return std::nullopt;
    }
    return path.data();
}

void notify_associations_changed() {
    SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr);
}

void add_private_font(const std::filesystem::path& file) {
    AddFontResourceExW(file.c_str(), FR_PRIVATE | FR_NOT_ENUM, nullptr);
}

}  // namespace platform
