#include <windows.h>

#include <shlobj.h>

#include <gtest/gtest.h>

#include "platform/environment.h"
#include "platform/files.h"
#include "platform/shell.h"
#include "platform/windows/unique_handle.h"

namespace platform {
namespace {

TEST(Surroundings, AnEmptyVariableIsNotAnAbsentOne) {
    SetEnvironmentVariableW(L"ZO_EMPTY", L"");
    SetEnvironmentVariableW(L"ZO_名稱", L"值");
    EXPECT_EQ(environment_variable("ZO_ABSENT"), std::nullopt);
    EXPECT_EQ(environment_variable("ZO_EMPTY"), "");
    EXPECT_EQ(environment_variable("zo_名稱"), "值");
    remove_environment_variable("ZO_名稱");
    EXPECT_EQ(environment_variable("ZO_名稱"), std::nullopt);
}

TEST(Surroundings, TheSystemAnswersInThePlatformsTerms) {
    EXPECT_EQ(user_locale_name(), "en_US");
    EXPECT_EQ(special_folder(CSIDL_COMMON_DESKTOPDIRECTORY), R"(C:\users\Public\Desktop)");
    EXPECT_EQ(special_folder(0xFF), std::nullopt);
    EXPECT_STREQ(not_found_error().what(), "File not found.");
    EXPECT_STREQ(win32_error(54321).what(), "Windows error 54321");
}

TEST(Surroundings, ALibraryBesideTheProgramIsNoLongerLoaded) {
    const auto loads = [](const wchar_t* name) { return Unique<HMODULE, FreeLibrary>(LoadLibraryW(name)) != nullptr; };
    const auto folder = executable_path().parent_path();
    write_file(folder / "planted.dll", read_file(folder / "puppet.exe"));
    ASSERT_TRUE(loads(L"planted.dll"));

    load_libraries_from_system_folder_only();

    EXPECT_FALSE(loads(L"planted.dll"));
    EXPECT_TRUE(loads(L"version.dll"));
}

}  // namespace
}  // namespace platform
