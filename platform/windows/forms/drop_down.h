#pragma once

#include <wx/choice.h>

#include "platform/windows/forms/style.h"

namespace platform::forms {

// A themed drop-down list keeps the system's colours unless its owner draws both the entries and the closed box.
class DropDown : public wxChoice {
public:
    DropDown(wxWindow& parent, const ComboBox& element, const Palette& palette);

    [[nodiscard]] wxString chosen() const;

    bool MSWOnDraw(WXDRAWITEMSTRUCT* item) override;
    bool MSWOnMeasure(WXMEASUREITEMSTRUCT* item) override;
    WXDWORD MSWGetStyle(long style, WXDWORD* extended) const override;

private:
    [[nodiscard]] wxSize DoGetBestSize() const override;
    void DoSetSize(int x, int y, int width, int height, int flags) override;
    [[nodiscard]] int entry_height() const;
    void fit_entries();
    void paint(wxPaintEvent& event);

    Size size_;
    wxString first_shown_;
};

}  // namespace platform::forms
