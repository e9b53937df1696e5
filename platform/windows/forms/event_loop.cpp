#include "platform/windows/forms/event_loop.h"

#include <wx/msw/private.h>

#include "platform/windows/forms/form.h"

namespace platform::forms {
namespace {

// Moves and releases are not among these, so a drag that has begun ends properly. Nor is Alt+F4, which closes the
// window, and a busy window keeps its close for later.
bool begins_input(const MSG& message) {
    if (message.message == WM_SYSKEYDOWN && message.wParam == VK_F4) {
        return false;
    }
    switch (message.message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
        case WM_CONTEXTMENU:
        case WM_MOUSEWHEEL:
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
        case WM_CHAR:
            return true;
        default:
            return false;
    }
}

bool can_scroll(HWND window, bool upwards) {
    SCROLLINFO bar{.cbSize = sizeof(bar), .fMask = SIF_ALL};
    if ((GetWindowLongPtrW(window, GWL_STYLE) & WS_VSCROLL) == 0 || GetScrollInfo(window, SB_VERT, &bar) == FALSE ||
        bar.nPage == 0) {
        return false;
    }
    return upwards ? bar.nPos > bar.nMin : bar.nPos + static_cast<int>(bar.nPage) <= bar.nMax;
}

// Sliders and closed drop-downs never get the wheel: scrolling past one must not change it.
void route_wheel(const MSG& message) {
    const bool upwards = GET_WHEEL_DELTA_WPARAM(message.wParam) > 0;
    for (auto* window = wxGetWindowFromHWND(WindowFromPoint(message.pt)); window != nullptr && !window->IsTopLevel();
         window = window->GetParent()) {
        if (can_scroll(window->GetHWND(), upwards)) {
            SendMessageW(window->GetHWND(), message.message, message.wParam, message.lParam);
            return;
        }
    }
}

}  // namespace

bool EventLoop::PreProcessMessage(WXMSG* message) {
    auto* const target = begins_input(*message) ? wxGetWindowFromHWND(message->hwnd) : nullptr;
    if (const auto* const form = target != nullptr ? Form::holding(target) : nullptr) {
        if (!form->takes_input_for(*target)) {
            return true;
        }
        // The open list of a drop-down holds the capture.
        if (message->message == WM_MOUSEWHEEL && GetCapture() == nullptr) {
            route_wheel(*message);
            return true;
        }
    }
    return wxGUIEventLoop::PreProcessMessage(message);
}

}  // namespace platform::forms
