#include "platform/windows/forms/application.h"

#include <thread>

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include "platform/error.h"
#include "platform/windows/forms/event_loop.h"
#include "platform/windows/forms/form.h"
#include "platform/windows/forms/ui_thread.h"

namespace platform::forms {
namespace {

class Application : public wxApp {
public:
    explicit Application(std::function<PopupCaptions()> source) : captions(std::move(source)) {
        SetExitOnFrameDelete(false);
        // At log-off wxWidgets would delete the windows and call `exit` under the program's thread.
        Bind(wxEVT_QUERY_END_SESSION, [](wxCloseEvent&) {});
        Bind(wxEVT_END_SESSION, [](wxCloseEvent&) {});
    }

    Theme theme;
    std::function<PopupCaptions()> captions;
};

Application& application() {
    return static_cast<Application&>(*wxApp::GetInstance());
}

}  // namespace

const Theme& current_theme() {
    return application().theme;
}

const std::function<PopupCaptions()>& caption_source() {
    return application().captions;
}

void set_theme(const Theme& theme) {
    on_ui_thread([&] { application().theme = theme; });
}

int run(const std::function<int()>& program, const std::function<PopupCaptions()>& captions) {
    wxLog::EnableLogging(false);  // it would speak up in message boxes of its own
    wxApp::SetInstance(new Application(captions));
    const wxInitializer toolkit;
    if (!toolkit.IsOk()) {
        throw Error(Error::Kind::other, "The window toolkit could not be started.");
    }

    EventLoop loop;
    const UiThreadScope ui_thread;
    std::packaged_task<int()> task(program);
    auto result = task.get_future();
    bool has_ended = false;  // for the UI thread
    const std::jthread program_thread([&] {
        task();
        post_to_ui_thread([&loop, &has_ended] {
            Form::close_all();
            has_ended = true;
            loop.ScheduleExit();
        });
    });
    // A WM_QUIT from outside ends the loop too, and the program's thread would wait for its windows for ever.
    while (!has_ended) {
        loop.Run();
    }
    return result.get();
}

}  // namespace platform::forms
