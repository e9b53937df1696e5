#include "platform/colour.h"

#include <gtest/gtest.h>

namespace platform::forms {
namespace {

TEST(Colour, IsANameOrSixHexadecimalDigits) {
    EXPECT_EQ(parse_colour("#01143B"), (Rgb{0x01, 0x14, 0x3b}));
    EXPECT_EQ(parse_colour("#f0a03f"), (Rgb{0xf0, 0xa0, 0x3f}));
    EXPECT_EQ(parse_colour("Yellow"), (Rgb{255, 255, 0}));
    for (const auto* const text : {"", "None", "#", "#12345", "#1234567", "#12345g", "#-12345", "0123456"}) {
        EXPECT_EQ(parse_colour(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace platform::forms
