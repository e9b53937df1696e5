/*
 * Tests the file functions on a real Windows file system, with fixed folders on drive C that each
 * test makes for itself. Besides plain round trips, the tests hold files open or make them
 * read-only, to show that a failed replacement leaves the old content whole.
 */
#include "platform/files.h"

#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/windows/unique_handle.h"
#include "tests/wine/expectations.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using wine::failure_of;

TEST(Files, BytesSurviveInAChinesePath) {
    const auto folder = to_path(R"(C:\使用者\小明 🎉/設定\)");
    create_folders(folder);
    create_folders(folder);
    create_folders(folder.root_path());
    const auto file = folder / to_path("檔案.json");

    // The contents are ones that text mode would spoil: 0x1A can count as the end of a file, and
    // line ends would be converted. The explicit length of 6 keeps the string from ending at its
    // zero byte.
    for (const auto& content : {std::string(100'000, '\x1A'), std::string("a\r\n\0b\n", 6), std::string()}) {
        write_file(file, content);
        EXPECT_EQ(read_file(file), content);
    }
    // Asks Windows itself for the name, since a path converted wrongly in the same way for writing
    // and reading would pass the checks above.
    EXPECT_NE(GetFileAttributesW(LR"(C:\使用者\小明 🎉\設定\檔案.json)"), INVALID_FILE_ATTRIBUTES);

    EXPECT_THROW(create_folders(file), Error);
    EXPECT_THROW(create_folders(file / "below"), Error);
    EXPECT_THROW(create_folders(R"(Q:\no\drive)"), Error);
    EXPECT_EQ(failure_of([&] { read_file(folder / "absent"); }), Error::Kind::not_found);
    EXPECT_EQ(failure_of([&] { write_file(folder / "absent" / "file", ""); }), Error::Kind::not_found);
}

TEST(Files, AFileIsReplacedWholeOrNotAtAll) {
    const fs::path folder = R"(C:\atomic)";
    const auto file = folder / "file";
    create_folders(folder);
    write_file(file, "first");

    // A second name for the old file would show a write in place.
    const fs::path witness = R"(C:\witness)";
    fs::create_hard_link(file, witness);
    write_file(file, "second");
    EXPECT_EQ(read_file(witness), "first");

    // The handle shares reading only, so the file can still be read but not replaced or deleted.
    const auto in_use =
        own_handle(CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    EXPECT_THROW(write_file(file, "third"), Error);
    EXPECT_EQ(read_file(file), "second");
    // The failed write must leave no draft behind: the file is the only entry.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

TEST(Files, ACopyTakesOverTimeAndAttributesAndReplacesWholeOrNotAtAll) {
    const auto folder = to_path(R"(C:\複製)");
    const auto source = folder / "source";
    const auto target = folder / "target";
    create_folders(folder);
    write_file(target, "old");
    write_file(source, "new");
    // Moved back 400 days, so that a copy stamped with the current time cannot match.
    fs::last_write_time(source, fs::last_write_time(source) - std::chrono::days(400));
    ASSERT_TRUE(SetFileAttributesW(source.c_str(), FILE_ATTRIBUTE_READONLY));

    auto in_use =
        own_handle(CreateFileW(target.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    EXPECT_THROW(copy_over(source, target), Error);
    EXPECT_THROW(remove_entry(target), Error);
    EXPECT_EQ(read_file(target), "old");
    // The target can be replaced only after this handle is closed.
    in_use.reset();

    copy_over(source, target);
    copy_over(source, target);  // over a read-only copy
    EXPECT_EQ(read_file(target), "new");
    EXPECT_TRUE(fs::last_write_time(target) == fs::last_write_time(source));
    EXPECT_NE(GetFileAttributesW(target.c_str()) & FILE_ATTRIBUTE_READONLY, 0U);
    EXPECT_THAT(list_folder(folder), testing::UnorderedElementsAre(source, target));
}

TEST(Files, EntriesAreComparedAndRemovedOneByOne) {
    const fs::path folder = R"(C:\Entries)";
    const auto file = folder / "file";
    create_folders(folder);
    write_file(file, "");

    EXPECT_TRUE(is_same_entry(folder, R"(c:/ENTRIES/.\)"));
    EXPECT_FALSE(is_same_entry(folder, file));
    // What does not exist is not the same entry even as itself.
    EXPECT_FALSE(is_same_entry(folder / "absent", folder / "absent"));
    EXPECT_TRUE(is_plain_folder(folder));
    EXPECT_FALSE(is_plain_folder(file));
    EXPECT_THROW(list_folder({}), Error);

    EXPECT_THROW(remove_entry(folder), Error);
    // The file goes first because a folder with contents is refused. The second round shows that
    // removing an absent entry is no error, even when its parent is gone too.
    for (const auto& path : {file, folder, folder, file}) {
        remove_entry(path);
        EXPECT_FALSE(path_exists(path));
    }
    EXPECT_FALSE(is_plain_folder(folder));
}

}  // namespace
}  // namespace platform
