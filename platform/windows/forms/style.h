#pragma once

#include <string>
#include <string_view>

#include <wx/window.h>

#include "platform/layout.h"

// A layout's texts, colours, fonts and sizes in wxWidgets' terms.
namespace platform::forms {

wxString to_wx(std::string_view text);

std::string from_wx(const wxString& text);

// `fallback` where the text names no colour.
wxColour colour_or(std::string_view colour, const wxColour& fallback);

// `from`, moved by `percent` towards `to`.
wxColour blend(const wxColour& from, const wxColour& to, int percent);

// `base` with whatever `font` sets.
wxFont font_over(const wxFont& base, const Font& font);

// In pixels, for the font of `window`.
wxSize text_area(const wxWindow& window, Size size);

struct Palette {
    wxColour text;
    wxColour background;
};

// For controls that paint themselves.
void fill(wxDC& dc, const wxRect& area, const wxColour& colour, int corner_radius = 0);
void draw_caption(wxDC& dc, const wxString& caption, const wxRect& area, const wxColour& colour, int alignment);
void draw_focus_ring(wxDC& dc, const wxRect& area, const wxColour& colour);

// As everywhere in Windows, the focus shows only once the keyboard has been used.
bool wants_focus_ring(const wxWindow& control);

}  // namespace platform::forms
