#include "platform/environment.h"

#include <windows.h>

#include <shellapi.h>

#include <array>

#include "platform/windows/unicode.h"
#include "platform/windows/unique_handle.h"

namespace platform {
namespace {

// Neither a path nor a variable's value can be longer.
constexpr DWORD LONGEST_TEXT = 32768;

std::string locale_code(LCTYPE which) {
    std::array<wchar_t, LOCALE_NAME_MAX_LENGTH> code{};
    GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, which, code.data(), code.size());
    return to_utf8(code.data());
}

}  // namespace

void load_libraries_from_system_folder_only() {
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

std::optional<std::string> environment_variable(std::string_view name) {
    const auto wide_name = to_system_name(name);
    std::wstring value(LONGEST_TEXT, L'\0');
    SetLastError(ERROR_SUCCESS);  // an empty value also has length 0, and sets no error
    value.resize(GetEnvironmentVariableW(wide_name.c_str(), value.data(), LONGEST_TEXT));
    if (value.empty() && GetLastError() == ERROR_ENVVAR_NOT_FOUND) {
        return std::nullopt;
    }
    return to_utf8(value);
}

void remove_environment_variable(std::string_view name) {
    SetEnvironmentVariableW(to_system_name(name).c_str(), nullptr);
}

std::vector<std::string> program_arguments() {
    int count = 0;
    const Unique<wchar_t**, LocalFree> words(CommandLineToArgvW(GetCommandLineW(), &count));
    if (!words) {
        throw last_error();
    }
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i) {
        arguments.push_back(to_utf8(words.get()[i]));
    }
    return arguments;
}

std::filesystem::path executable_path() {
    std::wstring path(LONGEST_TEXT, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), LONGEST_TEXT));
    if (path.empty()) {
        throw last_error();
    }
    return path;
}

bool is_packaged_run() {
    return FindResourceW(nullptr, L"APP_ICON", RT_GROUP_ICON) != nullptr;
}

std::uint32_t process_id() {
    return GetCurrentProcessId();
}

std::string user_locale_name() {
    const auto language = locale_code(LOCALE_SISO639LANGNAME);
    const auto country = locale_code(LOCALE_SISO3166CTRYNAME);
    return language.empty() || country.empty() ? language : language + "_" + country;
}

}  // namespace platform
