#include "platform/windows/forms/buttons.h"

#include <algorithm>
#include <cmath>

#include <wx/msw/wrapcctl.h>
#include <wx/renderer.h>

#include "platform/windows/forms/borrowed_dc.h"

namespace platform::forms {
namespace {

// In pixels at 100% scaling.
constexpr int BUTTON_INSET_X = 12;
constexpr int BUTTON_INSET_Y = 4;
constexpr int CORNER_RADIUS = 3;
constexpr int CAPTION_GAP = 6;

constexpr double FAINT_CONTRAST = 0.35;

// Answers the notification with which a button asks to be painted. False for any other.
template <typename Paint>
bool custom_draw(const wxWindow& button, WXLPARAM notification, WXLPARAM* result, Paint paint) {
    const auto* const header = reinterpret_cast<const NMHDR*>(notification);  // NOLINT(performance-no-int-to-ptr)
    const auto* const draw = reinterpret_cast<const NMCUSTOMDRAW*>(header);
    if (header->code != static_cast<UINT>(NM_CUSTOMDRAW) || draw->dwDrawStage != CDDS_PREPAINT) {
        return false;
    }
    BorrowedDC dc(draw->hdc, button.GetClientSize());
    dc.SetFont(button.GetFont());
    fill(dc, button.GetClientRect(), button.GetParent()->GetBackgroundColour());
    paint(dc, draw->uItemState);
    *result = CDRF_SKIPDEFAULT;
    return true;
}

bool shows_focus(const wxWindow& button, unsigned state) {
    return (state & CDIS_FOCUS) != 0 && wants_focus_ring(button);
}

wxColour face_colour(const wxColour& colour, unsigned state) {
    if ((state & CDIS_SELECTED) != 0) {
        return blend(colour, *wxBLACK, 20);
    }
    return (state & CDIS_HOT) != 0 ? blend(colour, *wxWHITE, 15) : colour;
}

}  // namespace

PushButton::PushButton(wxWindow& parent, const wxString& caption, Size size)
    : wxButton(&parent, wxID_ANY, EscapeMnemonics(caption)), size_(size) {}

void PushButton::set_palette(const Palette& palette) {
    palette_ = palette;
    Refresh(false);
}

wxSize PushButton::DoGetBestSize() const {
    auto size = GetTextExtent(GetLabelText());
    size.IncTo(text_area(*this, {size_.width, std::max(size_.height, 1)}));
    return size + 2 * FromDIP(wxSize(BUTTON_INSET_X, BUTTON_INSET_Y));
}

bool PushButton::MSWOnNotify(int id, WXLPARAM notification, WXLPARAM* result) {
    const auto painter = [this](wxDC& dc, unsigned state) { paint(dc, state); };
    return (palette_.background.IsOk() && custom_draw(*this, notification, result, painter)) ||
           wxButton::MSWOnNotify(id, notification, result);
}

void PushButton::paint(wxDC& dc, unsigned state) const {
    const auto area = GetClientRect();
    const auto face = face_colour(palette_.background, state);
    const auto text = IsThisEnabled() ? palette_.text : blend(palette_.text, face, 30);
    fill(dc, area, face, FromDIP(CORNER_RADIUS));
    // A shadow keeps white legible on the brightest faces.
    if (std::abs(palette_.text.GetLuminance() - palette_.background.GetLuminance()) < FAINT_CONTRAST) {
        draw_caption(dc, GetLabelText(), {area.GetPosition() + wxPoint(1, 1), area.GetSize()},
                     blend(face, *wxBLACK, 60), wxALIGN_CENTRE);
    }
    draw_caption(dc, GetLabelText(), area, text, wxALIGN_CENTRE);
    if (shows_focus(*this, state)) {
        draw_focus_ring(dc, wxRect(area).Deflate(FromDIP(2)), text);
    }
}

TickBox::TickBox(wxWindow& parent, const wxString& caption, wxColour text_colour)
    : wxCheckBox(&parent, wxID_ANY, EscapeMnemonics(caption)), text_colour_(std::move(text_colour)) {}

wxSize TickBox::box_size() const {
    return wxRendererNative::Get().GetCheckBoxSize(GetParent());
}

wxSize TickBox::DoGetBestSize() const {
    const auto caption = GetTextExtent(GetLabelText());
    return {box_size().x + caption.x + 2 * FromDIP(CAPTION_GAP), std::max(box_size().y, caption.y) + FromDIP(2)};
}

bool TickBox::MSWOnNotify(int id, WXLPARAM notification, WXLPARAM* result) {
    return custom_draw(*this, notification, result, [this](wxDC& dc, unsigned state) { paint(dc, state); }) ||
           wxCheckBox::MSWOnNotify(id, notification, result);
}

void TickBox::paint(wxDC& dc, unsigned state) {
    const auto area = GetClientRect();
    // wxWidgets learns of a click only after the control has repainted itself.
    const bool ticked = SendMessageW(GetHWND(), BM_GETCHECK, 0, 0) == BST_CHECKED;
    const auto flag_if = [](bool holds, int flag) { return holds ? flag : 0; };
    const int flags = flag_if(ticked, wxCONTROL_CHECKED) | flag_if((state & CDIS_HOT) != 0, wxCONTROL_CURRENT) |
                      flag_if((state & CDIS_SELECTED) != 0, wxCONTROL_PRESSED);
    const auto box = wxRect(box_size()).CentreIn(area, wxVERTICAL);
    wxRendererNative::Get().DrawCheckBox(this, dc, box, flags);

    const int left = box.width + FromDIP(CAPTION_GAP) / 2;
    const wxRect caption(left, 0, area.width - left, area.height);
    draw_caption(dc, GetLabelText(), caption.Deflate(FromDIP(CAPTION_GAP) / 2, 0), text_colour_, wxALIGN_LEFT);
    if (shows_focus(*this, state)) {
        draw_focus_ring(dc, caption, text_colour_);
    }
}

}  // namespace platform::forms
