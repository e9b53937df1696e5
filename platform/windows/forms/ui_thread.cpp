#include "platform/windows/forms/ui_thread.h"

#include <mutex>

#include <wx/event.h>

namespace platform::forms {
namespace {

std::mutex inbox_mutex;
std::unique_ptr<wxEvtHandler> inbox;

}  // namespace

UiThreadScope::UiThreadScope() {
    const std::scoped_lock lock(inbox_mutex);
    inbox = std::make_unique<wxEvtHandler>();
}

UiThreadScope::~UiThreadScope() {
    const std::scoped_lock lock(inbox_mutex);
    inbox.reset();
}

void post_to_ui_thread(const std::function<void()>& work) {
    const std::scoped_lock lock(inbox_mutex);
    if (inbox) {
        inbox->CallAfter(work);
    }
}

}  // namespace platform::forms
