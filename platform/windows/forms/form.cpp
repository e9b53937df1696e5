#include "platform/windows/forms/form.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/msw/private.h>
#include <wx/settings.h>
#include <wx/timer.h>

#include "platform/windows/forms/automation.h"
#include "platform/windows/forms/content.h"
#include "platform/windows/forms/placement.h"

namespace platform::forms {
namespace {

constexpr int BUSY_AFTER_MS = 200;
const wxSize SMALLEST_FRAME(360, 240);

std::vector<std::shared_ptr<Form>> open_forms;  // oldest first

wxIconBundle icons_for(const std::filesystem::path& file, const wxTopLevelWindow* owner) {
    wxIconBundle icons;
    for (const auto metric : {wxSYS_SMALLICON_X, wxSYS_ICON_X}) {
        const int side = wxSystemSettings::GetMetric(metric, owner);
        auto* const handle = LoadImageW(nullptr, file.c_str(), IMAGE_ICON, side, side, LR_LOADFROMFILE);
        if (wxIcon icon; handle != nullptr && icon.CreateFromHICON(static_cast<HICON>(handle))) {
            icons.AddIcon(icon);
        }
    }
    if (!icons.IsEmpty()) {
        return icons;
    }
    return owner != nullptr ? owner->GetIcons() : wxIconBundle(L"APP_ICON", wxGetInstance());
}

// A dialog has few rows, and can afford more air than a crowded main window's theme leaves.
Theme for_dialog(Theme theme) {
    const auto widen = [](Spacing& spacing, Spacing least) {
        spacing = {std::max(spacing.horizontal, least.horizontal), std::max(spacing.vertical, least.vertical)};
    };
    widen(theme.padding, Theme{}.padding);
    widen(theme.margins, Theme{}.margins);
    return theme;
}

}  // namespace

Form::Form() = default;
Form::~Form() = default;

std::shared_ptr<Form> Form::open(const WindowOptions& options, const Layout& layout, const Theme& theme,
                                 std::optional<std::chrono::milliseconds> lifetime) {
    auto form = std::make_shared<Form>();
    auto* const self = form.get();
    form->is_note_ = lifetime.has_value();
    form->is_modal_ = options.modal && !form->is_note_;
    form->create_frame(options, theme);
    form->content_ =
        new Content(*form->frame_, layout, options.modal ? for_dialog(theme) : theme,
                    {.pressed = [self](const auto& key) { self->on_command(key); },
                     .changed = [self](const auto& key, const auto& from) { self->on_change(key, from); }});
    open_forms.push_back(form);
    form->show(options);

    form->timer_ = std::make_unique<wxTimer>(form->frame_);
    form->timer_->StartOnce(lifetime ? static_cast<int>(lifetime->count()) : BUSY_AFTER_MS);
    return form;
}

void Form::create_frame(const WindowOptions& options, const Theme& theme) {
    auto* const owner = options.modal ? topmost() : nullptr;
    const auto title = to_wx(options.title);
    const long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxCLIP_CHILDREN |
                       (options.resizable ? wxRESIZE_BORDER | wxMAXIMIZE_BOX : 0) |
                       (options.keep_on_top ? wxSTAY_ON_TOP : 0);
    if (options.modal) {
        // Born on its owner's monitor, it is measured at that monitor's scaling.
        const auto position =
            owner != nullptr ? wxRect(0, 0, 1, 1).CentreIn(owner->GetScreenRect()).GetPosition() : wxDefaultPosition;
        frame_ = new wxDialog(owner, wxID_ANY, title, position, wxDefaultSize,
                              style | (owner != nullptr ? 0 : wxDIALOG_NO_PARENT));
        frame_->Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
            if (event.GetKeyCode() != WXK_ESCAPE) {
                event.Skip();
            } else if (!event.HasAnyModifiers() && !event.IsAutoRepeat()) {
                on_command(WINDOW_CLOSED);
            }
        });
    } else {
        frame_ = new wxFrame(nullptr, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, style | wxMINIMIZE_BOX);
    }
    frame_->SetIcons(icons_for(options.icon, owner));
    frame_->SetBackgroundColour(
        colour_or(options.background, colour_or(theme.background, wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE))));
    frame_->Bind(wxEVT_TIMER, [this](wxTimerEvent&) { on_timer(); });
    // wxWidgets deletes a closed frame later, so the frame keeps alive what its handlers refer to.
    frame_->Bind(wxEVT_CLOSE_WINDOW, [self = shared_from_this()](wxCloseEvent&) { self->on_command(WINDOW_CLOSED); });
}

void Form::show(const WindowOptions& options) {
    place(*frame_, *content_);
    if (options.resizable) {
        auto smallest = frame_->FromDIP(SMALLEST_FRAME);
        smallest.DecTo(frame_->GetSize());
        frame_->SetMinSize(smallest);
        restore_place(*frame_);
    }
    auto* const owner = frame_->GetParent();
    if (is_note_ && owner != nullptr) {
        frame_->ShowWithoutActivating();
    } else {
        frame_->Show();
        frame_->Raise();
    }
    if (is_modal_ && owner != nullptr) {
        owner->Disable();
    }
    content_->settle(!is_note_);
}

const Form* Form::holding(wxWindow* control) {
    const auto* const frame = wxGetTopLevelParent(control);
    const auto found = std::ranges::find_if(open_forms, [&](const auto& form) { return form->frame_ == frame; });
    return found == open_forms.end() ? nullptr : found->get();
}

wxTopLevelWindow* Form::topmost() {
    const auto found =
        std::find_if(open_forms.rbegin(), open_forms.rend(), [](const auto& form) { return !form->is_note_; });
    return found == open_forms.rend() ? nullptr : (*found)->frame_;
}

void Form::close_all() {
    while (!open_forms.empty()) {
        open_forms.back()->close();
    }
}

void Form::close() {
    if (frame_ == nullptr) {
        return;
    }
    for (const auto& form : std::vector(open_forms)) {
        if (form->frame_ != nullptr && form->frame_->GetParent() == frame_) {
            form->close();
        }
    }
    if (frame_->HasFlag(wxRESIZE_BORDER)) {
        remember_place(*frame_);
    }
    // First, or Windows would hand the activation to another program.
    if (is_modal_ && frame_->GetParent() != nullptr) {
        frame_->GetParent()->Enable();
    }
    timer_.reset();
    content_ = nullptr;
    auto* const frame = std::exchange(frame_, nullptr);
    RemovePropW(frame->GetHWND(), AWAITS_INPUT);
    frame->Hide();
    frame->Destroy();
    deliver();
    std::erase(open_forms, shared_from_this());
}

Content& Form::content() const {
    if (content_ == nullptr) {
        throw std::logic_error("the window is closed");
    }
    return *content_;
}

void Form::refit() {
    // The size of a resizable window is the user's.
    if (!frame_->HasFlag(wxRESIZE_BORDER)) {
        grow_to_fit(*frame_, *content_);
    }
    content_->FitInside();
    content_->Layout();
}

bool Form::takes_input() const {
    return reader_ || expects_quick_answer_ || is_note_;
}

bool Form::takes_input_for(const wxWindow& control) const {
    return takes_input() || &control == changing_;
}

std::future<Event> Form::next_event() {
    auto event = reader_.emplace().get_future();
    if (frame_ != nullptr && !is_note_ && queue_.empty()) {
        timer_->Stop();
        changing_ = nullptr;
        show_busy(false);
        SetPropW(frame_->GetHWND(), AWAITS_INPUT, this);
    }
    deliver();
    return event;
}

void Form::post(const std::string& key, const std::string& value) {
    queue_.push_back({key, value});
    deliver();
}

void Form::on_command(const std::string& key) {
    // A close is never lost: the program reads it as soon as it is done with the event before.
    const bool is_kept_close = key == WINDOW_CLOSED && std::ranges::find(queue_, key, &Raised::key) == queue_.end();
    if (is_note_) {
        close();
    } else if (takes_input() || is_kept_close) {
        expects_quick_answer_ = false;
        changing_ = nullptr;
        queue_.push_back({.key = key, .is_command = true});
        deliver();
    }
}

void Form::on_change(const std::string& key, const wxWindow& control) {
    changing_ = &control;
    // An event brings the values of the moment it is read, so one stands for a whole run of changes.
    if (queue_.empty() || queue_.back().key != key) {
        queue_.push_back({key});
    }
    deliver();
}

void Form::deliver() {
    if (frame_ == nullptr) {
        queue_ = {{WINDOW_CLOSED}};
    }
    if (!reader_ || queue_.empty()) {
        return;
    }
    Event event{.key = queue_.front().key, .posted = queue_.front().posted};
    expects_quick_answer_ = std::ranges::none_of(queue_, &Raised::is_command);
    queue_.pop_front();
    if (frame_ != nullptr) {
        RemovePropW(frame_->GetHWND(), AWAITS_INPUT);
        event.values = content_->values();
        timer_->StartOnce(BUSY_AFTER_MS);
    }
    std::exchange(reader_, std::nullopt)->set_value(std::move(event));
}

void Form::on_timer() {
    if (is_note_) {
        // Not from within the timer's own call, as closing deletes the timer.
        frame_->CallAfter([this] { close(); });
    } else {
        expects_quick_answer_ = false;
        show_busy(true);
    }
}

// Every control asks its parents for the cursor first.
void Form::show_busy(bool busy) {
    frame_->SetCursor(busy ? *wxHOURGLASS_CURSOR : wxNullCursor);
}

}  // namespace platform::forms
