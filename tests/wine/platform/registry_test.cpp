#include "platform/registry.h"

#include <windows.h>

#include <gmock/gmock.h>

#include "tests/wine/expectations.h"

namespace platform {
namespace {

using namespace std::string_literals;
using wine::failure_of;

TEST(Registry, ValuesComeBackAsWritten) {
    const auto* const path = R"(SOFTWARE\Values\網路)";
    const auto writer = RegistryKey::create(path, Hive::current_user);
    const auto long_text = std::string(5000, 'x') + "卡";
    writer.set("數值", 0xFFFFFFFF);
    writer.set("", long_text);
    writer.set("empty", "");

    const auto reader = open_for_reading(path, Hive::current_user);
    EXPECT_EQ(reader.get_dword("數值"), 0xFFFFFFFF);
    EXPECT_EQ(reader.get_text(""), long_text);
    EXPECT_EQ(reader.get_text("EMPTY"), "");
    EXPECT_FALSE(RegistryKey::open_if_exists(path, Access::read, Hive::local_machine));

    EXPECT_EQ(failure_of([&] { reader.set("數值", 1); }), Error::Kind::access_denied);
    EXPECT_TRUE(writer.remove("數值"));
    EXPECT_FALSE(writer.remove("數值"));
    EXPECT_FALSE(reader.get("數值"));
}

TEST(Registry, OddValuesOfOtherProgramsAreReadSafely) {
    const struct {
        DWORD type;
        std::string bytes;
        RegistryValue expected;
    } cases[] = {
        {REG_SZ, "o\0k\0"s, "ok"},
        {REG_SZ, "o\0k\0\0\0x\0"s, "ok"},
        {REG_SZ, "", ""},
        {REG_DWORD, "\1", std::monostate()},
        {REG_BINARY, "abcd", std::monostate()},
        {REG_QWORD, "\20\0\0\0\0\0\0\0"s, 16U},
        {REG_QWORD, "\20\0\0\0\1\0\0\0"s, std::monostate()},
    };
    for (const auto& [type, bytes, expected] : cases) {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyW(HKEY_LOCAL_MACHINE, LR"(SOFTWARE\Odd)", &key), ERROR_SUCCESS);
        RegSetValueExW(key, L"value", 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                       static_cast<DWORD>(bytes.size()));
        RegCloseKey(key);
        EXPECT_EQ(open_for_reading(R"(SOFTWARE\Odd)").get("value"), expected);
    }
}

TEST(Registry, KeysAreListedAndDeleted) {
    const std::string tree = R"(SOFTWARE\Tree)";
    const std::string longest(255, 'k');
    for (const auto& below : {R"(\枝\葉)"s, R"(\leaf)"s, "\\" + longest}) {
        RegistryKey::create(tree + below).set("value", 1);
    }
    EXPECT_THAT(open_for_reading(tree).subkeys(), testing::UnorderedElementsAre("枝", "leaf", longest));

    EXPECT_THROW(delete_key(tree), Error);
    EXPECT_THROW(delete_key_tree(tree + "\0\\leaf"s), Error);
    EXPECT_TRUE(delete_key(tree + R"(\leaf)"));
    EXPECT_FALSE(delete_key(tree + R"(\leaf)"));
    EXPECT_TRUE(delete_key_tree(tree));
    EXPECT_FALSE(delete_key_tree(tree));
    EXPECT_EQ(failure_of([&] { return open_for_writing(tree); }), Error::Kind::not_found);
}

}  // namespace
}  // namespace platform
