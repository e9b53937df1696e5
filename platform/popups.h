#pragma once

#include <chrono>
#include <string>
#include <vector>

// The toolkit's ready-made windows. This is all of the toolkit that the engine uses, so a program without windows
// can stand in for it.
namespace platform::forms {

// In characters and rows of the font in use; 0 leaves that direction to the content.
struct Size {
    int width = 0;
    int height = 0;
};

// "#rrggbb" or a name that `parse_colour` knows. The empty text stands for the default.
using Colour = std::string;

// Shown one below the other.
using Texts = std::vector<std::string>;

struct PopupOptions {
    std::string title;  // the first text when empty
    Colour background;
    Colour text_colour;
    bool keep_on_top = false;
};

// These wait until the user has closed them.
void popup(const Texts& texts, const PopupOptions& options = {});
void popup_error(const Texts& texts, const PopupOptions& options = {});
void popup_scrolled(const Texts& texts, Size size, const PopupOptions& options = {});

// True for "Yes" alone; closing the question is a no.
[[nodiscard]] bool popup_yes_no(const Texts& texts, const PopupOptions& options = {});

enum class Wait { until_closed, no };

void popup_auto_close(const Texts& texts, std::chrono::milliseconds duration, Wait wait,
                      const PopupOptions& options = {});

}  // namespace platform::forms
