#pragma once

#include <chrono>
#include <deque>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "platform/forms.h"

class wxTimer;
class wxTopLevelWindow;
class wxWindow;

namespace platform::forms {

class Content;

// A window or popup on screen, with the events that wait to be read. Only the UI thread calls it, but any thread may
// hold it: once closed, it owns nothing of wxWidgets.
class Form : public std::enable_shared_from_this<Form> {
public:
    // With a `lifetime` it is a note, which closes itself and leaves the focus and the other windows alone.
    static std::shared_ptr<Form> open(const WindowOptions& options, const Layout& layout, const Theme& theme,
                                      std::optional<std::chrono::milliseconds> lifetime = std::nullopt);

    // The form that `control` is part of, if any.
    static const Form* holding(wxWindow* control);

    // The window that the next dialog belongs to, if any.
    static wxTopLevelWindow* topmost();

    static void close_all();

    Form();
    ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // The window takes input until the event is there. A closed one answers at once that it has closed.
    std::future<Event> next_event();

    void post(const std::string& key, const std::string& value);

    void close();

    [[nodiscard]] bool takes_input_for(const wxWindow& control) const;

    // Throws once the window has closed.
    [[nodiscard]] Content& content() const;

    // After a control has come to need another size.
    void refit();

private:
    struct Raised {
        std::string key;
        std::string posted;
        bool is_command = false;  // a button or the close box, as opposed to a changed value or a posted event
    };

    void create_frame(const WindowOptions& options, const Theme& theme);
    void show(const WindowOptions& options);
    void on_command(const std::string& key);
    void on_change(const std::string& key, const wxWindow& control);
    void on_timer();
    void deliver();
    void show_busy(bool busy);
    [[nodiscard]] bool takes_input() const;

    wxTopLevelWindow* frame_ = nullptr;
    Content* content_ = nullptr;
    std::unique_ptr<wxTimer> timer_;  // a note's lifetime, or the time until a window counts as busy
    bool is_note_ = false;
    bool is_modal_ = false;

    std::deque<Raised> queue_;
    std::optional<std::promise<Event>> reader_;
    // The answer to a change usually takes no time, and the user must not notice it: the window goes on taking input
    // for a moment, and the control that is being dragged or typed in does so throughout.
    bool expects_quick_answer_ = false;
    const wxWindow* changing_ = nullptr;
};

}  // namespace platform::forms
