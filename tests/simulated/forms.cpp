/*
 * Implements the window layer without a screen. A `Window` shares its state with the simulated
 * user, who supplies the events that `read` returns, and the setters change the elements in that
 * state directly. Each setter first goes through `note_update`, which refuses a closed window and
 * lists the key. Using a window wrongly raises `std::logic_error`, so that a mistake in the
 * program shows up in a test.
 */
#include "platform/forms.h"

#include <stdexcept>

#include "tests/simulated/machine.h"

namespace platform::forms {

using simulated::machine;

struct Window::State : simulated::ShownWindow {
    using ShownWindow::ShownWindow;

    void require_open() const {
        if (!open) {
            throw std::logic_error("the window is closed");
        }
    }

    // The element that an update is for, or null if it is of another kind.
    template <typename Kind>
    Kind* as(const std::string& key) {
        // `std::get_if` gives null both for a null pointer and for an element of another kind, so
        // callers can try one kind after another.
        return std::get_if<Kind>(find(key));
    }

    // The key is listed before the setter looks for its element, so an update that then throws is
    // listed as well.
    void note_update(const std::string& key) {
        require_open();
        updated.push_back(key);
    }
};

// There is no event loop to set up: the program runs on the caller's thread and its result is
// passed on.
int run(const std::function<int()>& program, const std::function<PopupCaptions()>& /*captions*/) {
    return program();
}

// A window is handed the theme at its construction, so this has to come first.
void set_theme(const Theme& theme) {
    machine().user.theme = theme;
}

Window::Window(const WindowOptions& options, const Layout& layout)
    : state_(std::make_shared<State>(options, machine().user.theme, layout)) {
    machine().user.windows.push_back(state_);
}

Window::~Window() {
    close();
}

Event Window::read() {
    state_->require_open();
    return machine().user.next_event(*state_);
}

void Window::close() {
    state_->open = false;
}

Poster Window::poster() const {
    // The function holds a share of the state, not a pointer to the `Window`, so it can still be
    // called once the `Window` is destroyed.
    return [state = state_](const std::string& key, const std::string& value) { state->post(key, value); };
}

void Window::set_text(const std::string& key, const std::string& text) {
    state_->note_update(key);
    if (auto* const button = state_->as<Button>(key)) {
        button->key = key;
        button->caption = text;
    } else if (state_->as<Input>(key) != nullptr || state_->as<TextPane>(key) != nullptr) {
        state_->store(key, text);
    } else {
        // Whatever is no button, input or text pane is taken to be a `Text`.
        state_->element<Text>(key).text = text;
    }
}

void Window::set_position(const std::string& key, int position) {
    state_->note_update(key);
    if (!state_->store(key, position)) {
        throw std::logic_error("no slider has the key " + key);
    }
}

void Window::set_entries(const std::string& key, const Texts& entries) {
    state_->note_update(key);
    state_->element<ListBox>(key).entries = entries;
    // The value is reset along with the entries, so that no choice from the old list stays behind.
    state_->store(key, std::string());
}

void Window::set_enabled(const std::string& key, bool enabled) {
    state_->note_update(key);
    if (auto* const button = state_->as<Button>(key)) {
        button->disabled = !enabled;
    } else {
        state_->element<Input>(key).disabled = !enabled;
    }
}

void Window::set_colours(const std::string& key, ButtonColours colours) {
    state_->note_update(key);
    state_->element<Button>(key).colours = colours;
}

std::optional<std::filesystem::path> choose_folder(const std::string& prompt, const std::filesystem::path& start) {
    // The question is recorded for the test, and the reply is whatever the test arranged
    // beforehand.
    machine().user.folder_questions.add({prompt, start});
    return machine().user.chosen_folder;
}

}  // namespace platform::forms
