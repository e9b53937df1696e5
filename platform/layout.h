#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/popups.h"

// What a window is made of. An element names only what sets it apart; whatever it leaves empty comes from the theme.
// A key names the element in updates, its value among the window's values, and the event that it raises.
// A size is a minimum, and a caption is never cut to fit one. The elements of a row that stretch share its free width.
namespace platform::forms {

// Fonts and button colours are constants: they refer to their texts and do not own them.
struct Font {
    std::string_view family;
    int points = 0;
    bool bold = false;
};

struct ButtonColours {
    std::string_view text;
    std::string_view background;
};

struct Element;
using Row = std::vector<Element>;  // side by side
using Layout = std::vector<Row>;   // one below the other

struct Text {
    std::string text;
    std::string key;
    Size size;
    Font font;
    Colour text_colour;
    Colour background;
    bool centred = false;
    bool stretches = false;
    bool wraps = false;  // long lines are broken, to keep the window narrow
};

struct Button {
    std::string caption;
    std::string key;  // without one, the caption serves
    Size size;
    ButtonColours colours;
    bool stretches = false;
    bool disabled = false;
    bool is_default = false;  // Enter presses it, unless another button has the focus
};

// A button that asks for a colour and types it, as "#rrggbb", into the input with the key `target`.
struct ColourChooser {
    std::string caption;
    std::string target;
    ButtonColours colours;
};

struct CheckBox {
    std::string caption;
    std::string key;
    bool ticked = false;
    Colour text_colour;
    std::string tooltip;
    bool raises_event = false;
};

struct Input {
    std::string key;
    std::string text;
    Size size;
    Colour text_colour;
    Colour background;
    bool stretches = false;
    bool disabled = false;
    bool hidden = false;
    bool raises_event = false;
};

// Its entries can only be picked. `chosen` is shown at first even if it is none of them.
struct ComboBox {
    std::string key;
    Texts entries;
    std::string chosen;
    Size size;
    Font font;
    Colour text_colour;
    Colour background;
    bool stretches = false;
    bool raises_event = false;
};

// Its value is the selected entry, or the empty text.
struct ListBox {
    std::string key;
    Texts entries;
    Size size;
};

// Horizontal, in whole steps.
struct Slider {
    std::string key;
    int minimum = 0;
    int maximum = 100;
    int position = 0;
    bool stretches = false;
    bool raises_event = false;
};

// Several lines of text. It fills its row, and takes the height that the window gains.
struct TextPane {
    std::string key;
    std::string text;
    Size size;
    Font font;
    Colour text_colour;
    Colour background;
    bool read_only = false;
    bool scrolls_to_end = false;
    bool raises_event = false;
};

// A horizontal line.
struct Separator {};

// Takes the free width of its row.
struct Spacer {};

// A group without title or border.
struct Frame {
    Layout layout;
    Colour background;
    bool stretches = false;
};

struct Tab {
    std::string title;
    Layout layout;
};

// Fills its row.
struct TabGroup {
    std::vector<Tab> tabs;
};

using AnyElement = std::variant<Text, Button, ColourChooser, CheckBox, Input, ComboBox, ListBox, Slider, TextPane,
                                Separator, Spacer, Frame, TabGroup>;

struct Element : AnyElement {
    using AnyElement::AnyElement;

    // For `std::visit`.
    [[nodiscard]] const AnyElement& any() const { return *this; }
};

// Empty for an element that has none.
std::string key_of(const Element& element);

}  // namespace platform::forms
