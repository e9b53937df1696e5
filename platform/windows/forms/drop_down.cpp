#include "platform/windows/forms/drop_down.h"

#include <algorithm>

#include <wx/msw/dc.h>
#include <wx/msw/private.h>
#include <wx/settings.h>

namespace platform::forms {
namespace {

constexpr int TEXT_INSET = 4;    // pixels at 100% scaling
constexpr int FRAME_HEIGHT = 6;  // pixels at any

}  // namespace

DropDown::DropDown(wxWindow& parent, const ComboBox& element, const Palette& palette)
    : size_(element.size), first_shown_(to_wx(element.chosen)) {
    Create(&parent, wxID_ANY);  // in the base's constructor it would miss `MSWGetStyle`
    SetFont(font_over(parent.GetFont(), element.font));
    SetForegroundColour(palette.text);
    SetBackgroundColour(palette.background);
    for (const auto& entry : element.entries) {
        Append(to_wx(entry));
    }
    SetSelection(FindString(first_shown_, true));
    fit_entries();
    Bind(wxEVT_DPI_CHANGED, [this](wxDPIChangedEvent& event) {
        fit_entries();
        event.Skip();
    });
}

wxString DropDown::chosen() const {
    return GetSelection() == wxNOT_FOUND ? first_shown_ : GetStringSelection();
}

WXDWORD DropDown::MSWGetStyle(long style, WXDWORD* extended) const {
    return wxChoice::MSWGetStyle(style, extended) | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;
}

int DropDown::entry_height() const {
    return GetCharHeight() + FromDIP(2);
}

void DropDown::fit_entries() {
    constexpr WPARAM LIST = 0;
    constexpr auto FIELD = static_cast<WPARAM>(-1);
    for (const auto part : {LIST, FIELD}) {
        SendMessageW(GetHWND(), CB_SETITEMHEIGHT, part, entry_height());
    }
    InvalidateBestSize();
}

wxSize DropDown::DoGetBestSize() const {
    int width = std::max(text_area(*this, size_).x, GetTextExtent(first_shown_).x);
    for (const auto& entry : GetStrings()) {
        width = std::max(width, GetTextExtent(entry).x);
    }
    const int arrow = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this);
    return {width + arrow + 4 * FromDIP(TEXT_INSET), entry_height() + FRAME_HEIGHT};
}

// Given any other height than the best, wxWidgets would resize the field behind `fit_entries`' back.
void DropDown::DoSetSize(int x, int y, int width, int /*height*/, int flags) {
    wxChoice::DoSetSize(x, y, width, GetBestSize().y, flags);
}

bool DropDown::MSWOnMeasure(WXMEASUREITEMSTRUCT* item) {
    reinterpret_cast<MEASUREITEMSTRUCT*>(item)->itemHeight = static_cast<UINT>(entry_height());
    return true;
}

bool DropDown::MSWOnDraw(WXDRAWITEMSTRUCT* item) {
    const auto& draw = *reinterpret_cast<const DRAWITEMSTRUCT*>(item);
    const auto area = wxRectFromRECT(draw.rcItem);
    const bool in_field = (draw.itemState & ODS_COMBOBOXEDIT) != 0;
    const bool highlighted = (draw.itemState & ODS_SELECTED) != 0 && !in_field;
    const auto palette = highlighted ? Palette{wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT),
                                               wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)}
                                     : Palette{GetForegroundColour(), GetBackgroundColour()};
    const auto text = draw.itemID < GetCount() ? GetString(draw.itemID) : first_shown_;

    wxDCTemp dc(draw.hDC);
    dc.SetFont(GetFont());
    fill(dc, area, palette.background);
    draw_caption(dc, text, area.Deflate(FromDIP(TEXT_INSET), 0), palette.text, wxALIGN_LEFT);
    if (in_field && (draw.itemState & (ODS_FOCUS | ODS_NOFOCUSRECT)) == ODS_FOCUS) {
        draw_focus_ring(dc, area, palette.text);
    }
    return true;
}

}  // namespace platform::forms
