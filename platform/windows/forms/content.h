#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/forms.h"
#include "platform/windows/forms/style.h"
#include "platform/windows/forms/viewport.h"

namespace platform::forms {

class PushButton;

// The controls of one window, built from its layout.
class Content : public Viewport {
public:
    struct Listener {
        std::function<void(const std::string& key)> pressed;
        std::function<void(const std::string& key, const wxWindow& control)> changed;
    };

    Content(wxWindow& frame, const forms::Layout& layout, Theme theme, Listener listener);

    // Once the window is on screen: scrolls the panes and places the focus.
    void settle(bool takes_focus);

    [[nodiscard]] Values values() const;

    // As the updates of `Window`. `set_text` tells whether the control now needs another size.
    bool set_text(const std::string& key, const std::string& text);
    void set_position(const std::string& key, int position);
    void set_entries(const std::string& key, const Texts& entries);
    void set_enabled(const std::string& key, bool enabled);
    void set_colours(const std::string& key, ButtonColours colours);

private:
    struct Control {
        wxWindow* window = nullptr;    // none for a spacer
        std::function<Value()> value;  // none for an element without a value
        bool stretches = false;
        bool grows = false;  // in height
        int gap = 0;         // above and below, so that neighbours never touch
    };

    void lay_out(wxWindow& panel, const forms::Layout& layout, Spacing margins);
    void add_row(wxWindow& panel, wxSizer& column, const Row& row);
    wxWindow* make_panel(wxWindow& parent, const forms::Layout& layout, const Colour& background, Spacing margins);

    Control make(wxWindow& parent, const Text& element);
    Control make(wxWindow& parent, const Button& element);
    Control make(wxWindow& parent, const ColourChooser& element);
    Control make(wxWindow& parent, const CheckBox& element);
    Control make(wxWindow& parent, const Input& element);
    Control make(wxWindow& parent, const ComboBox& element);
    Control make(wxWindow& parent, const ListBox& element);
    Control make(wxWindow& parent, const Slider& element);
    Control make(wxWindow& parent, const TextPane& element);
    Control make(wxWindow& parent, const Separator& element);
    static Control make(wxWindow& parent, const Spacer& element);
    Control make(wxWindow& parent, const Frame& element);
    Control make(wxWindow& parent, const TabGroup& element);

    template <typename Kind, typename Tag>
    void report_changes(wxWindow& control, const Kind& element, const Tag& event_type);

    template <typename Kind>
    Kind& control(const std::string& key) const;

    void choose_colour(const std::string& target);
    [[nodiscard]] wxColour text_colour(const Colour& own = {}) const;
    [[nodiscard]] Palette field_palette(const Colour& text = {}, const Colour& background = {}) const;
    [[nodiscard]] Palette button_palette(ButtonColours colours) const;

    Theme theme_;
    Listener listener_;
    std::map<std::string, Control> controls_;
    wxWindow* first_input_ = nullptr;
    PushButton* default_button_ = nullptr;
    wxWindow* focus_on_hold_ = nullptr;  // was disabled while it had the focus
};

}  // namespace platform::forms
