#pragma once

#include <wx/evtloop.h>

namespace platform::forms {

// Sees input before the controls do. It drops what is meant for a busy window, which therefore need not be disabled
// and keeps its look and its focus, and it gives the wheel to whatever can scroll under the pointer.
class EventLoop : public wxGUIEventLoop {
public:
    bool PreProcessMessage(WXMSG* message) override;
};

}  // namespace platform::forms
