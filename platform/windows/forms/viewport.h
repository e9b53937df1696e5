#pragma once

#include <wx/scrolwin.h>

namespace platform::forms {

// Scrolls when the window is too small for its controls, and follows the keyboard's focus.
class Viewport : public wxScrolledWindow {
public:
    explicit Viewport(wxWindow& frame);

private:
    // wxWidgets' own way misses the controls inside panels, and pulls a control from under a click.
    bool ShouldScrollToChildOnFocus(wxWindow* /*child*/) override { return false; }

    void follow_focus(wxChildFocusEvent& event);

    const wxWindow* focused_ = nullptr;
};

}  // namespace platform::forms
