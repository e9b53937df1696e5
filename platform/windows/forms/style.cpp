#include "platform/windows/forms/style.h"

#include <wx/dc.h>
#include <wx/msw/wrapwin.h>

#include "platform/colour.h"
#include "platform/windows/unicode.h"

namespace platform::forms {

wxString to_wx(std::string_view text) {
    return to_utf16(text);
}

std::string from_wx(const wxString& text) {
    return to_utf8(text.ToStdWstring());
}

wxColour colour_or(std::string_view colour, const wxColour& fallback) {
    const auto rgb = parse_colour(colour);
    return rgb ? wxColour(rgb->red, rgb->green, rgb->blue) : fallback;
}

wxColour blend(const wxColour& from, const wxColour& to, int percent) {
    const auto channel = [&](int a, int b) { return static_cast<unsigned char>(a + (b - a) * percent / 100); };
    return {channel(from.Red(), to.Red()), channel(from.Green(), to.Green()), channel(from.Blue(), to.Blue())};
}

wxFont font_over(const wxFont& base, const Font& font) {
    // The description goes to Windows unchecked: it finds a substitute for a family that is not installed.
    auto description = wxFontInfo(font.points > 0 ? font.points : base.GetFractionalPointSize());
    return description.FaceName(font.family.empty() ? base.GetFaceName() : to_wx(font.family)).Bold(font.bold);
}

wxSize text_area(const wxWindow& window, Size size) {
    // The average width of a Chinese font is that of an ideograph, twice what a layout means by a character.
    const auto digit = window.GetTextExtent(L"0");
    return {size.width * digit.x, size.height * digit.y};
}

void fill(wxDC& dc, const wxRect& area, const wxColour& colour, int corner_radius) {
    dc.SetPen(colour);
    dc.SetBrush(colour);
    dc.DrawRoundedRectangle(area, corner_radius);
}

void draw_caption(wxDC& dc, const wxString& caption, const wxRect& area, const wxColour& colour, int alignment) {
    dc.SetTextForeground(colour);
    dc.DrawLabel(caption, area, alignment | wxALIGN_CENTRE_VERTICAL);
}

void draw_focus_ring(wxDC& dc, const wxRect& area, const wxColour& colour) {
    dc.SetPen(colour);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(area);
}

bool wants_focus_ring(const wxWindow& control) {
    return (SendMessageW(control.GetHWND(), WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS) == 0;
}

}  // namespace platform::forms
