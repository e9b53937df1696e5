// The least that the desktop program could do at its start: show an empty window, and ask netsh once.

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/msw/wrapwin.h>

#include "platform/process.h"
#include "platform/windows/forms/automation.h"

namespace {

class EmptyWindow : public wxApp {
public:
    bool OnInit() override {
        auto* const frame = new wxFrame(nullptr, wxID_ANY, L"Empty");
        frame->Show();
        platform::run_tool(platform::Tool::netsh, {"interface", "tcp", "show", "global"});
        SetPropW(frame->GetHWND(), platform::forms::AWAITS_INPUT, this);
        return true;
    }
};

}  // namespace

int main(int count, char** words) {
    wxApp::SetInstance(new EmptyWindow);
    return wxEntry(count, words);
}
