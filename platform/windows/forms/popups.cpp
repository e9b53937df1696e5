#include "platform/popups.h"

#include <algorithm>
#include <optional>

#include "platform/text.h"
#include "platform/windows/forms/application.h"
#include "platform/windows/forms/form.h"
#include "platform/windows/forms/ui_thread.h"

namespace platform::forms {
namespace {

constexpr int TEXT_WIDTH = 36;
constexpr Size BUTTON_SIZE{8, 1};
constexpr ButtonColours ERROR_BUTTON{"white", "red"};
constexpr ButtonColours SECOND_BUTTON{"white", "#4b5563"};
constexpr const char* YES = "-YES-";

Texts without_empty(Texts texts) {
    std::erase(texts, "");
    return texts;
}

// Where there are several texts, the first is the heading of the others.
Layout message(const Texts& texts) {
    const auto shown = without_empty(texts);
    Layout layout;
    for (const auto& text : shown) {
        const bool is_heading = layout.empty() && shown.size() > 1;
        layout.push_back({Text{.text = text, .size = {TEXT_WIDTH, 1}, .font = {.bold = is_heading}, .wraps = true}});
    }
    return layout;
}

std::string title_of(const Texts& texts, const PopupOptions& options) {
    const auto shown = without_empty(texts);
    if (!options.title.empty() || shown.empty()) {
        return options.title;
    }
    return shown.front().substr(0, shown.front().find('\n'));
}

std::shared_ptr<Form> open_popup(const Texts& texts, const Layout& layout, const PopupOptions& options,
                                 std::optional<std::chrono::milliseconds> lifetime = std::nullopt) {
    const WindowOptions window{.title = title_of(texts, options),
                               .background = options.background,
                               .modal = true,
                               .keep_on_top = options.keep_on_top};
    return on_ui_thread([&] {
        auto theme = current_theme();
        if (!options.text_colour.empty()) {
            theme.text_colour = options.text_colour;
        }
        if (!options.background.empty()) {
            theme.input_background = options.background;
        }
        theme.padding.vertical = 6;
        return Form::open(window, layout, theme, lifetime);
    });
}

// Gives the key of the event that ended the popup.
std::string await_end(Form& form) {
    const auto event = on_ui_thread([&] { return form.next_event(); }).get();
    on_ui_thread([&] { form.close(); });
    return event.key;
}

PopupCaptions captions() {
    return on_ui_thread([] { return caption_source(); })();
}

void acknowledge(const Texts& texts, Layout layout, const PopupOptions& options, ButtonColours colours = {}) {
    layout.push_back(
        {Spacer{}, Button{.caption = captions().ok, .size = BUTTON_SIZE, .colours = colours, .is_default = true}});
    await_end(*open_popup(texts, layout, options));
}

}  // namespace

void popup(const Texts& texts, const PopupOptions& options) {
    acknowledge(texts, message(texts), options);
}

void popup_error(const Texts& texts, const PopupOptions& options) {
    acknowledge(texts, message(texts), options, ERROR_BUTTON);
}

void popup_scrolled(const Texts& texts, Size size, const PopupOptions& options) {
    acknowledge(texts, {{TextPane{.text = join(texts, "\n"), .size = size, .read_only = true}}}, options);
}

bool popup_yes_no(const Texts& texts, const PopupOptions& options) {
    const auto caption = captions();
    const bool has_coloured_buttons = on_ui_thread([] { return !current_theme().button_colours.background.empty(); });
    auto layout = message(texts);
    layout.push_back({Spacer{}, Button{.caption = caption.yes, .key = YES, .size = BUTTON_SIZE, .is_default = true},
                      Button{.caption = caption.no,
                             .size = BUTTON_SIZE,
                             .colours = has_coloured_buttons ? SECOND_BUTTON : ButtonColours{}}});
    return await_end(*open_popup(texts, layout, options)) == YES;
}

void popup_auto_close(const Texts& texts, std::chrono::milliseconds duration, Wait wait, const PopupOptions& options) {
    const auto note = open_popup(texts, message(texts), options, duration);
    if (wait == Wait::until_closed) {
        await_end(*note);
    }
}

}  // namespace platform::forms
