#include "platform/windows/forms/drop_down.h"

#include <algorithm>
#include <array>

#include <wx/dcbuffer.h>
#include <wx/msw/private.h>
#include <wx/settings.h>

#include "platform/windows/forms/borrowed_dc.h"

namespace platform::forms {
namespace {

// In pixels at 100% scaling.
constexpr int TEXT_INSET = 4;
constexpr int ARROW_SIZE = 4;

constexpr int FRAME_HEIGHT = 6;  // pixels at any scaling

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
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &DropDown::paint, this);
    // The system would repaint the text alone, and the focus ring goes round the arrow too.
    for (const auto& focus_change : {wxEVT_SET_FOCUS, wxEVT_KILL_FOCUS}) {
        Bind(focus_change, [this](wxFocusEvent& event) {
            Refresh(false);
            event.Skip();
        });
    }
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
    if ((draw.itemState & ODS_COMBOBOXEDIT) != 0 || draw.itemID >= GetCount()) {
        Refresh(false);
        return true;
    }
    const auto area = wxRectFromRECT(draw.rcItem);
    const auto palette = (draw.itemState & ODS_SELECTED) != 0
                             ? Palette{wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT),
                                       wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)}
                             : Palette{GetForegroundColour(), GetBackgroundColour()};
    BorrowedDC dc(draw.hDC, area.GetSize());
    dc.SetFont(GetFont());
    fill(dc, area, palette.background);
    draw_caption(dc, GetString(draw.itemID), area.Deflate(FromDIP(TEXT_INSET), 0), palette.text, wxALIGN_LEFT);
    return true;
}

void DropDown::paint(wxPaintEvent& /*event*/) {
    wxBufferedPaintDC dc(this);
    dc.SetFont(GetFont());
    const auto area = GetClientRect();
    const auto text_colour = GetForegroundColour();
    dc.SetPen(blend(GetBackgroundColour(), text_colour, 45));
    dc.SetBrush(GetBackgroundColour());
    dc.DrawRectangle(area);

    const int inset = FromDIP(TEXT_INSET) + 1;
    const int arrow_width = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this) + inset;
    const int current = GetCurrentSelection();
    draw_caption(dc, current == wxNOT_FOUND ? first_shown_ : GetString(static_cast<unsigned>(current)),
                 {inset, 0, area.width - inset - arrow_width, area.height}, text_colour, wxALIGN_LEFT);

    const int half = FromDIP(ARROW_SIZE);
    const std::array arrow{wxPoint(-half, 0), wxPoint(half, 0), wxPoint(0, half)};
    dc.SetPen(text_colour);
    dc.SetBrush(text_colour);
    dc.DrawPolygon(arrow.size(), arrow.data(), area.width - arrow_width / 2, (area.height - half) / 2);

    if (HasFocus() && wants_focus_ring(*this)) {
        draw_focus_ring(dc, wxRect(area).Deflate(FromDIP(2)), text_colour);
    }
}

}  // namespace platform::forms
