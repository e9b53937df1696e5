#pragma once

#include <wx/button.h>
#include <wx/checkbox.h>

#include "platform/windows/forms/style.h"

// Themed buttons ignore the colours that they are given, so these paint themselves through custom draw. Unlike
// owner-drawn ones they stay push buttons and check boxes to the keyboard and to screen readers.
namespace platform::forms {

class PushButton : public wxButton {
public:
    PushButton(wxWindow& parent, const wxString& caption, Size size);

    // Without a background, the button is the system's.
    void set_palette(const Palette& palette);

    bool MSWOnNotify(int id, WXLPARAM notification, WXLPARAM* result) override;

private:
    [[nodiscard]] wxSize DoGetBestSize() const override;
    void paint(wxDC& dc, unsigned state) const;

    Size size_;
    Palette palette_;
};

class TickBox : public wxCheckBox {
public:
    TickBox(wxWindow& parent, const wxString& caption, wxColour text_colour);

    bool MSWOnNotify(int id, WXLPARAM notification, WXLPARAM* result) override;

private:
    [[nodiscard]] wxSize DoGetBestSize() const override;
    [[nodiscard]] wxSize box_size() const;
    void paint(wxDC& dc, unsigned state);

    wxColour text_colour_;
};

}  // namespace platform::forms
