#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/layout.h"
#include "platform/popups.h"

// Windows that a program reads like a stream of events. All of this is for the thread that `run` gives the program;
// other threads reach a window through its `Poster`.
namespace platform::forms {

struct PopupCaptions {
    std::string ok;
    std::string yes;
    std::string no;
};

// Runs `program` on one thread, from start to end, while the windows keep painting. Gives its result, or throws what
// it threw. `captions` is asked whenever a popup opens, so that its buttons follow the language.
int run(const std::function<int()>& program, const std::function<PopupCaptions()>& captions);

// In pixels at 100% scaling.
struct Spacing {
    int horizontal = 0;
    int vertical = 0;
};

// What it leaves empty is the system's.
struct Theme {
    Colour background;
    Colour input_background;
    Colour text_colour;
    ButtonColours button_colours;
    Font font;
    Spacing padding{5, 4};    // around each element
    Spacing margins{14, 12};  // inside a window's edge
};

// For every window and popup that opens afterwards.
void set_theme(const Theme& theme);

// A check box gives a flag, a slider a number, and every other element that the user can change a text.
using Value = std::variant<bool, int, std::string>;

struct Values : std::map<std::string, Value, std::less<>> {
    using map::map;

    // False, 0 and the empty text where there is no value of that kind.
    [[nodiscard]] bool flag(std::string_view key) const;
    [[nodiscard]] int number(std::string_view key) const;
    [[nodiscard]] std::string text(std::string_view key) const;
};

// The key of the event with which the user closes a window. It brings the values like any other.
inline constexpr const char* WINDOW_CLOSED = "-WINDOW_CLOSED-";

struct Event {
    std::string key;
    Values values;
    std::string posted;  // the value of a posted event
};

// Queues an event for a window, from any thread. Does nothing once the window has closed.
using Poster = std::function<void(const std::string& key, const std::string& value)>;

struct WindowOptions {
    std::string title;
    Colour background;
    std::filesystem::path icon;  // without such a file, that of the window below, or else of the executable
    bool modal = false;          // a dialog: it stays above the window that was open before, and Escape closes it
    bool resizable = false;
    bool keep_on_top = false;
};

// On screen from its construction until `close` or its destruction. It takes input only while the program waits in
// `read`, and shows that it is busy otherwise; a close that comes while it is busy waits for the next `read`.
class Window {
public:
    Window(const WindowOptions& options, const Layout& layout);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Waits for the next event. Not for a window that `close` has closed.
    Event read();

    // Closing twice does nothing.
    void close();

    [[nodiscard]] Poster poster() const;

    // An update raises no event. One that fits no element of the window throws `std::logic_error`.
    void set_text(const std::string& key, const std::string& text);   // Text, Input, TextPane, a Button's caption
    void set_position(const std::string& key, int position);          // Slider
    void set_entries(const std::string& key, const Texts& entries);   // ListBox; nothing stays selected
    void set_enabled(const std::string& key, bool enabled);           // Button, Input
    void set_colours(const std::string& key, ButtonColours colours);  // Button; `{}` gives it the theme's

private:
    struct State;
    std::shared_ptr<State> state_;
};

// Nothing when the user cancels.
std::optional<std::filesystem::path> choose_folder(const std::string& prompt, const std::filesystem::path& start);

}  // namespace platform::forms
