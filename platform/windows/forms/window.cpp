#include <wx/dirdlg.h>

#include "platform/forms.h"
#include "platform/windows/forms/application.h"
#include "platform/windows/forms/content.h"
#include "platform/windows/forms/form.h"
#include "platform/windows/forms/ui_thread.h"

namespace platform::forms {
namespace {

// The system's dialog cannot start in a folder that is yet to be made.
std::filesystem::path nearest_existing(std::filesystem::path folder) {
    std::error_code ignored;
    while (folder.has_relative_path() && !std::filesystem::is_directory(folder, ignored)) {
        folder = folder.parent_path();
    }
    return folder;
}

}  // namespace

struct Window::State {
    std::shared_ptr<Form> form;
};

Window::Window(const WindowOptions& options, const Layout& layout)
    : state_(
          std::make_shared<State>(State{on_ui_thread([&] { return Form::open(options, layout, current_theme()); })})) {}

Window::~Window() {
    post_to_ui_thread([form = state_->form] { form->close(); });
}

Event Window::read() {
    return on_ui_thread([&] { return state_->form->next_event(); }).get();
}

void Window::close() {
    on_ui_thread([&] { state_->form->close(); });
}

Poster Window::poster() const {
    return [target = std::weak_ptr(state_->form)](const std::string& key, const std::string& value) {
        post_to_ui_thread([=] {
            if (const auto form = target.lock()) {
                form->post(key, value);
            }
        });
    };
}

void Window::set_text(const std::string& key, const std::string& text) {
    on_ui_thread([&] {
        if (state_->form->content().set_text(key, text)) {
            state_->form->refit();
        }
    });
}

void Window::set_position(const std::string& key, int position) {
    on_ui_thread([&] { state_->form->content().set_position(key, position); });
}

void Window::set_entries(const std::string& key, const Texts& entries) {
    on_ui_thread([&] { state_->form->content().set_entries(key, entries); });
}

void Window::set_enabled(const std::string& key, bool enabled) {
    on_ui_thread([&] { state_->form->content().set_enabled(key, enabled); });
}

void Window::set_colours(const std::string& key, ButtonColours colours) {
    on_ui_thread([&] { state_->form->content().set_colours(key, colours); });
}

std::optional<std::filesystem::path> choose_folder(const std::string& prompt, const std::filesystem::path& start) {
    const auto folder = nearest_existing(start);
    return on_ui_thread([&]() -> std::optional<std::filesystem::path> {
        wxDirDialog dialog(Form::topmost(), to_wx(prompt), folder.wstring());
        if (dialog.ShowModal() != wxID_OK) {
            return std::nullopt;
        }
        return dialog.GetPath().ToStdWstring();
    });
}

}  // namespace platform::forms
