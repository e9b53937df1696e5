#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform::forms {

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;

    bool operator==(const Rgb&) const = default;
};

// Reads "#rrggbb", or one of white, black, red, green, orange, yellow, magenta and cyan.
std::optional<Rgb> parse_colour(std::string_view text);

}  // namespace platform::forms
