#include "platform/windows/forms/content.h"

#include <stdexcept>
#include <utility>

#include <wx/colordlg.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/toplevel.h>

#include "platform/windows/forms/buttons.h"
#include "platform/windows/forms/drop_down.h"
#include "platform/windows/forms/tabs.h"
#include "platform/windows/forms/text_controls.h"

namespace platform::forms {
namespace {

// In pixels at 100% scaling.
constexpr int BOX_GAP = 2;
constexpr int SEPARATOR_GAP = 3;
constexpr Spacing TAB_MARGINS{6, 4};

// wxWidgets would make room for every stretching element to be as wide as the widest.
class RowSizer : public wxBoxSizer {
public:
    RowSizer() : wxBoxSizer(wxHORIZONTAL) {}

    wxSize CalcMin() override {
        wxSize size(0, wxBoxSizer::CalcMin().y);
        for (const auto* const item : GetChildren()) {
            size.x += item->IsShown() ? item->GetMinSizeWithBorder().x : 0;
        }
        return size;
    }

    // The column has begun a batch of moves already. To begin another, wxWidgets would count the panel's children anew.
    void Layout() override { RepositionChildren(CalcMin()); }
};

void set_palette(wxWindow& control, const Palette& palette) {
    control.SetForegroundColour(palette.text);
    control.SetBackgroundColour(palette.background);
}

wxColour system_colour(wxSystemColour colour) {
    return wxSystemSettings::GetColour(colour);
}

}  // namespace

Content::Content(wxWindow& frame, const forms::Layout& layout, Theme theme, Listener listener)
    : Viewport(frame), theme_(std::move(theme)), listener_(std::move(listener)) {
    SetBackgroundColour(frame.GetBackgroundColour());
    SetFont(font_over(GetFont(), theme_.font));
    lay_out(*this, layout, theme_.margins);
}

void Content::lay_out(wxWindow& panel, const forms::Layout& layout, Spacing margins) {
    auto* const column = new wxBoxSizer(wxVERTICAL);
    column->AddSpacer(FromDIP(margins.vertical));
    for (const auto& row : layout) {
        add_row(panel, *column, row);
    }
    column->AddSpacer(FromDIP(margins.vertical));
    auto* const page = new wxBoxSizer(wxVERTICAL);
    page->Add(column, 1, wxEXPAND | wxLEFT | wxRIGHT, FromDIP(margins.horizontal));
    panel.SetSizer(page);
}

void Content::add_row(wxWindow& panel, wxSizer& column, const Row& row) {
    auto* const sizer = new RowSizer;
    bool grows = false;
    int gap = 0;
    for (const auto& element : row) {
        // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): a control belongs to its parent
        const auto made = std::visit([&](const auto& kind) { return make(panel, kind); }, element.any());
        if (made.window == nullptr) {
            sizer->AddStretchSpacer();
            continue;
        }
        made.window->InvalidateBestSize();  // its base class measured it before it was complete
        // The elements of a frame bring their own padding.
        const int padding = std::holds_alternative<Frame>(element) ? 0 : FromDIP(theme_.padding.horizontal);
        const int alignment = made.grows ? static_cast<int>(wxEXPAND) : wxALIGN_CENTRE_VERTICAL;
        sizer->Add(made.window, made.stretches ? 1 : 0, alignment | wxLEFT | wxRIGHT, padding);
        grows = grows || made.grows;
        gap = std::max(gap, made.gap);
        if (const auto key = key_of(element); !key.empty()) {
            controls_[key] = made;
        }
    }
    column.Add(sizer, grows ? 1 : 0, wxEXPAND | wxTOP | wxBOTTOM, FromDIP(std::max(gap, theme_.padding.vertical)));
}

wxWindow* Content::make_panel(wxWindow& parent, const forms::Layout& layout, const Colour& background,
                              Spacing margins) {
    auto* const panel =
        new wxPanel(&parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxCLIP_CHILDREN);
    panel->SetBackgroundColour(colour_or(background, GetBackgroundColour()));
    panel->SetFont(GetFont());
    lay_out(*panel, layout, margins);
    return panel;
}

template <typename Kind, typename Tag>
void Content::report_changes(wxWindow& control, const Kind& element, const Tag& event_type) {
    if (element.raises_event) {
        control.Bind(event_type,
                     [this, &control, key = element.key](wxCommandEvent&) { listener_.changed(key, control); });
    }
}

Content::Control Content::make(wxWindow& parent, const Text& element) {
    auto* const label = new Label(parent, element);
    set_palette(*label,
                {text_colour(element.text_colour), colour_or(element.background, parent.GetBackgroundColour())});
    return {.window = label, .stretches = element.stretches};
}

Content::Control Content::make(wxWindow& parent, const Button& element) {
    auto* const button = new PushButton(parent, to_wx(element.caption), element.size);
    button->set_palette(button_palette(element.colours));
    button->Enable(!element.disabled);
    button->Bind(wxEVT_BUTTON, [this, key = key_of(element)](wxCommandEvent&) { listener_.pressed(key); });
    if (element.is_default) {
        button->SetDefault();
        default_button_ = button;
    }
    return {.window = button, .stretches = element.stretches, .gap = BOX_GAP};
}

Content::Control Content::make(wxWindow& parent, const ColourChooser& element) {
    auto* const button = new PushButton(parent, to_wx(element.caption), {});
    button->set_palette(button_palette(element.colours));
    button->Bind(wxEVT_BUTTON, [this, target = element.target](wxCommandEvent&) { choose_colour(target); });
    return {.window = button, .gap = BOX_GAP};
}

Content::Control Content::make(wxWindow& parent, const CheckBox& element) {
    auto* const box = new TickBox(parent, to_wx(element.caption), text_colour(element.text_colour));
    box->SetValue(element.ticked);
    if (!element.tooltip.empty()) {
        box->SetToolTip(to_wx(element.tooltip));
    }
    report_changes(*box, element, wxEVT_CHECKBOX);
    return {.window = box, .value = [box] { return box->GetValue(); }};
}

Content::Control Content::make(wxWindow& parent, const Input& element) {
    auto* const field = new TextField(parent, element);
    set_palette(*field, field_palette(element.text_colour, element.background));
    report_changes(*field, element, wxEVT_TEXT);
    if (first_input_ == nullptr && !element.hidden && !element.disabled && &parent == this) {
        first_input_ = field;
    }
    return {.window = field,
            .value = [field] { return from_wx(field->GetValue()); },
            .stretches = element.stretches,
            .gap = BOX_GAP};
}

Content::Control Content::make(wxWindow& parent, const ComboBox& element) {
    auto* const box = new DropDown(parent, element, field_palette(element.text_colour, element.background));
    report_changes(*box, element, wxEVT_CHOICE);
    return {.window = box,
            .value = [box] { return from_wx(box->chosen()); },
            .stretches = element.stretches,
            .gap = BOX_GAP};
}

Content::Control Content::make(wxWindow& parent, const ListBox& element) {
    auto* const list = new EntryList(parent, element);
    set_palette(*list, field_palette());
    return {.window = list,
            .value = [list] { return from_wx(list->GetStringSelection()); },
            .stretches = true,
            .gap = BOX_GAP};
}

Content::Control Content::make(wxWindow& parent, const Slider& element) {
    auto* const slider = new wxSlider(&parent, wxID_ANY, element.position, element.minimum, element.maximum);
    slider->SetBackgroundColour(parent.GetBackgroundColour());
    report_changes(*slider, element, wxEVT_SLIDER);
    return {.window = slider, .value = [slider] { return slider->GetValue(); }, .stretches = element.stretches};
}

Content::Control Content::make(wxWindow& parent, const TextPane& element) {
    auto* const pane = new TextField(parent, element);
    set_palette(*pane, field_palette(element.text_colour, element.background));
    report_changes(*pane, element, wxEVT_TEXT);
    return {.window = pane,
            .value = [pane] { return from_wx(pane->GetValue()); },
            .stretches = true,
            .grows = true,
            .gap = BOX_GAP};
}

// The system's etched line is white on a dark window.
Content::Control Content::make(wxWindow& parent, const Separator& /*element*/) {
    auto* const line = new wxStaticText(&parent, wxID_ANY, {}, wxDefaultPosition, wxSize(1, 1), wxST_NO_AUTORESIZE);
    line->SetBackgroundColour(blend(parent.GetBackgroundColour(), text_colour(), 25));
    return {.window = line, .stretches = true, .gap = SEPARATOR_GAP};
}

Content::Control Content::make(wxWindow& /*parent*/, const Spacer& /*element*/) {
    return {};
}

Content::Control Content::make(wxWindow& parent, const Frame& element) {
    return {.window = make_panel(parent, element.layout, element.background, {}), .stretches = element.stretches};
}

Content::Control Content::make(wxWindow& parent, const TabGroup& element) {
    auto* const tabs = new Tabs(parent, {text_colour(), parent.GetBackgroundColour()},
                                colour_or(theme_.button_colours.background, system_colour(wxSYS_COLOUR_HIGHLIGHT)));
    for (const auto& tab : element.tabs) {
        tabs->AddPage(make_panel(*tabs, tab.layout, {}, TAB_MARGINS), wxControl::EscapeMnemonics(to_wx(tab.title)));
    }
    return {.window = tabs, .stretches = true};
}

wxColour Content::text_colour(const Colour& own) const {
    return colour_or(own, colour_or(theme_.text_colour, system_colour(wxSYS_COLOUR_BTNTEXT)));
}

// A text colour that was meant for a dark field is not used on the system's.
Palette Content::field_palette(const Colour& text, const Colour& background) const {
    const auto own_background = colour_or(background, colour_or(theme_.input_background, wxNullColour));
    if (!own_background.IsOk()) {
        return {system_colour(wxSYS_COLOUR_WINDOWTEXT), system_colour(wxSYS_COLOUR_WINDOW)};
    }
    return {text_colour(text), own_background};
}

Palette Content::button_palette(ButtonColours colours) const {
    return {colour_or(colours.text, colour_or(theme_.button_colours.text, *wxWHITE)),
            colour_or(colours.background, colour_or(theme_.button_colours.background, wxNullColour))};
}

template <typename Kind>
Kind& Content::control(const std::string& key) const {
    const auto found = controls_.find(key);
    auto* const window = found == controls_.end() ? nullptr : dynamic_cast<Kind*>(found->second.window);
    if (window == nullptr) {
        throw std::logic_error("no element of that kind has the key " + key);
    }
    return *window;
}

void Content::choose_colour(const std::string& target) {
    wxColourData start;
    start.SetChooseFull(true);
    start.SetColour(GetBackgroundColour());
    wxColourDialog dialog(GetParent(), &start);
    if (dialog.ShowModal() == wxID_OK) {
        control<TextField>(target).SetValue(dialog.GetColourData().GetColour().GetAsString(wxC2S_HTML_SYNTAX));
    }
}

void Content::settle(bool takes_focus) {
    for (const auto& entry : controls_) {
        if (auto* const field = dynamic_cast<TextField*>(entry.second.window)) {
            field->follow_text();
        }
    }
    if (!takes_focus) {
        return;
    }
    if (first_input_ != nullptr) {
        first_input_->SetFocusFromKbd();
    } else if (default_button_ != nullptr) {
        default_button_->SetFocus();
    } else {
        SetFocus();
    }
    Scroll(0, 0);
}

Values Content::values() const {
    Values values;
    for (const auto& [key, made] : controls_) {
        if (made.value) {
            values[key] = made.value();
        }
    }
    return values;
}

bool Content::set_text(const std::string& key, const std::string& text) {
    auto& window = control<wxWindow>(key);
    const auto needed = window.GetBestSize();
    if (auto* const field = dynamic_cast<TextField*>(&window)) {
        field->set_text(to_wx(text));
    } else if (auto* const label = dynamic_cast<Label*>(&window)) {
        label->set_text(to_wx(text));
    } else {
        control<PushButton>(key).SetLabelText(to_wx(text));
        window.InvalidateBestSize();
    }
    return window.GetBestSize() != needed;
}

void Content::set_position(const std::string& key, int position) {
    control<wxSlider>(key).SetValue(position);
}

void Content::set_entries(const std::string& key, const Texts& entries) {
    control<EntryList>(key).set_entries(entries);
}

// The focus waits on the background meanwhile. On the next control, a key that is being captured might press it.
void Content::set_enabled(const std::string& key, bool enabled) {
    auto& window = control<wxWindow>(key);
    if (!enabled && window.HasFocus()) {
        focus_on_hold_ = &window;
        SetFocusIgnoringChildren();
    }
    window.Enable(enabled);
    if (enabled && &window == focus_on_hold_ && FindFocus() == this) {
        std::exchange(focus_on_hold_, nullptr)->SetFocus();
    }
}

void Content::set_colours(const std::string& key, ButtonColours colours) {
    control<PushButton>(key).set_palette(button_palette(colours));
}

}  // namespace platform::forms
