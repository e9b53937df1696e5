#pragma once

#include <wx/notebook.h>

#include "platform/windows/forms/style.h"

namespace platform::forms {

// The system's tab control knows no colours. This one leaves it the behaviour and does the painting.
class Tabs : public wxNotebook {
public:
    Tabs(wxWindow& parent, Palette palette, wxColour accent);

private:
    [[nodiscard]] wxSize DoGetBestSize() const override;
    [[nodiscard]] wxRect tab_area(std::size_t index) const;
    void paint(wxPaintEvent& event);
    void paint_tab(wxDC& dc, std::size_t index) const;

    Palette palette_;
    wxColour accent_;
};

}  // namespace platform::forms
