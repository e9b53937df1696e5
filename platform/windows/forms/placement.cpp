#include "platform/windows/forms/placement.h"

#include <algorithm>
#include <map>
#include <string>

#include <wx/display.h>
#include <wx/msw/wrapwin.h>
#include <wx/settings.h>
#include <wx/sizer.h>

namespace platform::forms {
namespace {

std::map<std::wstring, WINDOWPLACEMENT> last_places;

wxRect work_area(const wxWindow& window) {
    return wxDisplay(&window).GetClientArea();
}

wxSize size_for(const wxTopLevelWindow& frame, wxWindow& content) {
    const auto limit = work_area(frame).GetSize();
    const auto wanted = frame.ClientToWindowSize(content.GetSizer()->GetMinSize());
    auto size = wanted;
    // A scroll bar takes its room from the other direction.
    size.x += wanted.y > limit.y ? wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, &frame) : 0;
    size.y += size.x > limit.x ? wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, &frame) : 0;
    size.DecTo(limit);
    return size;
}

void move_within_work_area(wxTopLevelWindow& frame, wxWindow& content, wxRect bounds) {
    const auto area = work_area(frame);
    bounds.x = std::max(area.x, std::min(bounds.x, area.x + area.width - bounds.width));
    bounds.y = std::max(area.y, std::min(bounds.y, area.y + area.height - bounds.height));
    // Scroll bars that are there already would crowd the content into needing them.
    content.SetVirtualSize(1, 1);
    frame.SetSize(bounds, wxSIZE_ALLOW_MINUS_ONE);
    content.SetSize(frame.GetClientRect());
    content.FitInside();
    content.Layout();
}

}  // namespace

void place(wxTopLevelWindow& frame, wxWindow& content) {
    const auto* const owner = static_cast<const wxTopLevelWindow*>(frame.GetParent());
    const auto around = owner != nullptr && !owner->IsIconized() ? owner->GetScreenRect() : work_area(frame);
    move_within_work_area(frame, content, wxRect(size_for(frame, content)).CentreIn(around));
}

void grow_to_fit(wxTopLevelWindow& frame, wxWindow& content) {
    auto size = size_for(frame, content);
    size.IncTo(frame.GetSize());
    if (size != frame.GetSize()) {
        move_within_work_area(frame, content, {frame.GetPosition(), size});
    }
}

void remember_place(const wxTopLevelWindow& frame) {
    WINDOWPLACEMENT placement{.length = sizeof(placement)};
    if (!frame.IsIconized() && GetWindowPlacement(frame.GetHWND(), &placement) != FALSE) {
        last_places[frame.GetTitle().ToStdWstring()] = placement;
    }
}

void restore_place(wxTopLevelWindow& frame) {
    const auto found = last_places.find(frame.GetTitle().ToStdWstring());
    if (found == last_places.end()) {
        return;
    }
    auto placement = found->second;
    placement.showCmd = SW_HIDE;
    SetWindowPlacement(frame.GetHWND(), &placement);
    if (found->second.showCmd == SW_SHOWMAXIMIZED) {
        frame.Maximize();
    }
}

}  // namespace platform::forms
