#include "platform/windows/forms/tabs.h"

#include <wx/dcbuffer.h>
#include <wx/msw/private.h>
#include <wx/msw/wrapcctl.h>

namespace platform::forms {

Tabs::Tabs(wxWindow& parent, Palette palette, wxColour accent)
    : wxNotebook(&parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxNB_NOPAGETHEME | wxFULL_REPAINT_ON_RESIZE),
      palette_(std::move(palette)),
      accent_(std::move(accent)) {
    SetPadding(FromDIP(wxSize(12, 4)));
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &Tabs::paint, this);
    const auto repaint = [this](wxEvent& event) {
        Refresh(false);
        event.Skip();
    };
    Bind(wxEVT_SET_FOCUS, repaint);
    Bind(wxEVT_KILL_FOCUS, repaint);
    Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, repaint);
}

wxRect Tabs::tab_area(std::size_t index) const {
    RECT area{};
    SendMessageW(GetHWND(), TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&area));
    return wxRectFromRECT(area);
}

wxSize Tabs::DoGetBestSize() const {
    int strip = FromDIP(8);
    for (std::size_t index = 0; index < GetPageCount(); ++index) {
        strip += tab_area(index).width;
    }
    auto size = wxNotebook::DoGetBestSize();
    size.IncTo({strip, 0});
    return size;
}

void Tabs::paint(wxPaintEvent& /*event*/) {
    wxBufferedPaintDC dc(this);
    dc.SetFont(GetFont());
    auto body = GetClientRect();
    fill(dc, body, palette_.background);

    body.y = tab_area(0).GetBottom() + 1;
    body.height -= body.y;
    dc.SetPen(blend(palette_.background, palette_.text, 25));
    dc.DrawRectangle(body);
    for (std::size_t index = 0; index < GetPageCount(); ++index) {
        paint_tab(dc, index);
    }
}

void Tabs::paint_tab(wxDC& dc, std::size_t index) const {
    const auto area = tab_area(index);
    const bool selected = static_cast<int>(index) == GetSelection();
    if (selected) {
        const int bar = FromDIP(3);
        fill(dc, area, blend(palette_.background, palette_.text, 15));
        fill(dc, {area.x, area.GetBottom() + 2 - bar, area.width, bar}, accent_);
    }
    draw_caption(dc, RemoveMnemonics(GetPageText(index)), area,
                 blend(palette_.text, palette_.background, selected ? 0 : 25), wxALIGN_CENTRE);
    if (selected && FindFocus() == this) {
        draw_focus_ring(dc, wxRect(area).Deflate(FromDIP(2)), palette_.text);
    }
}

}  // namespace platform::forms
