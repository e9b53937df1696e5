#include "platform/windows/forms/viewport.h"

#include <algorithm>
#include <utility>

#include <wx/msw/wrapwin.h>

namespace platform::forms {
namespace {

constexpr int SCROLL_STEP = 16;  // pixels at 100% scaling

// How many steps bring a stretch into a view of that length; of one that is too long, its start.
int steps_to_show(int start, int length, int view, int step) {
    if (start < 0) {
        return (start - step + 1) / step;
    }
    return std::clamp((start + length - view + step - 1) / step, 0, start / step);
}

}  // namespace

Viewport::Viewport(wxWindow& frame)
    : wxScrolledWindow(&frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL | wxCLIP_CHILDREN) {
    SetScrollRate(FromDIP(SCROLL_STEP), FromDIP(SCROLL_STEP));
    Bind(wxEVT_CHILD_FOCUS, &Viewport::follow_focus, this);
}

void Viewport::follow_focus(wxChildFocusEvent& event) {
    event.Skip();
    auto* const control = FindFocus();
    // A focus that merely comes back after a popup leaves the view where the user put it.
    if (control == this || !IsDescendant(control) || std::exchange(focused_, control) == control ||
        GetKeyState(VK_LBUTTON) < 0) {
        return;
    }
    wxPoint step;
    GetScrollPixelsPerUnit(&step.x, &step.y);
    const wxRect area(ScreenToClient(control->GetScreenPosition()), control->GetSize());
    const auto view = GetClientSize();
    const auto start = GetViewStart();
    Scroll(std::max(0, start.x + steps_to_show(area.x, area.width, view.x, step.x)),
           std::max(0, start.y + steps_to_show(area.y, area.height, view.y, step.y)));
}

}  // namespace platform::forms
