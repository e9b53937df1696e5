#include "platform/text.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Text, AWholeNumberIsDigitsWithOneSign) {
    EXPECT_EQ(parse_integer(" +46\n"), 46);
    EXPECT_EQ(parse_integer("-007"), -7);
    EXPECT_EQ(parse_integer("99999999999999999999"), INT64_MAX);
    EXPECT_EQ(parse_integer("-99999999999999999999"), INT64_MIN);
    for (const auto* text : {"", " ", "+", "+-1", "++1", "- 1", "1.0", "1e3", "0x10", "4 6"}) {
        EXPECT_EQ(parse_integer(text), std::nullopt) << text;
    }
}

TEST(Text, ANumberIsFinite) {
    EXPECT_EQ(parse_number(" +2.5e1 "), 25.0);
    EXPECT_EQ(parse_number("-.5"), -0.5);
    for (const auto* text : {"", "nan", "inf", "-Infinity", "1e999", "1,5", "80ms"}) {
        EXPECT_EQ(parse_number(text), std::nullopt) << text;
    }
}

TEST(Text, OnlyWellFormedUtf8IsValid) {
    EXPECT_TRUE(is_valid_utf8("aé網🎉"));
    for (const auto* bytes :
         {"\x80", "\xC0\xAF", "\xE7\xB6", "\xE0\x80\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xA6\x5E\xC2\xD0"}) {
        EXPECT_FALSE(is_valid_utf8(bytes));
    }
}

}  // namespace
}  // namespace platform
