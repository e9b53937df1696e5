#include "platform/colour.h"

#include <array>
#include <charconv>

#include "platform/text.h"

namespace platform::forms {
namespace {

struct NamedColour {
    std::string_view name;
    Rgb rgb;
};

// Red and green serve both as text on a dark window and behind white text, which their pure shades do badly.
constexpr auto NAMED_COLOURS = std::to_array<NamedColour>({
    {"white", {255, 255, 255}},
    {"black", {0, 0, 0}},
    {"red", {229, 57, 53}},
    {"green", {22, 163, 74}},
    {"orange", {255, 165, 0}},
    {"yellow", {255, 255, 0}},
    {"magenta", {255, 0, 255}},
    {"cyan", {0, 255, 255}},
});

}  // namespace

std::optional<Rgb> parse_colour(std::string_view text) {
    for (const auto& [name, rgb] : NAMED_COLOURS) {
        if (equals_ignoring_case(text, name)) {
            return rgb;
        }
    }
    if (text.size() != std::string_view("#rrggbb").size() || !text.starts_with('#')) {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    const auto* const end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    return Rgb{static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 8),
               static_cast<std::uint8_t>(bits)};
}

}  // namespace platform::forms
