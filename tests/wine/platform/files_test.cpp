#include "platform/files.h"

#include <windows.h>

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

    for (const auto& content : {std::string(100'000, '\x1A'), std::string("a\r\n\0b\n", 6), std::string()}) {
        write_file(file, content);
        EXPECT_EQ(read_file(file), content);
    }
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

    const auto in_use =
        own_handle(CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    EXPECT_THROW(write_file(file, "third"), Error);
    EXPECT_EQ(read_file(file), "second");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

}  // namespace
}  // namespace platform
