#include "tests/simulated/user.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include <gtest/gtest.h>

namespace simulated {
namespace {

using namespace platform::forms;

constexpr std::chrono::seconds LONGEST_WAIT{60};

// The member in which an element keeps what the user can change.
bool* content(CheckBox& box) {
    return &box.ticked;
}
int* content(Slider& slider) {
    return &slider.position;
}
std::string* content(Input& input) {
    return &input.text;
}
std::string* content(TextPane& pane) {
    return &pane.text;
}
std::string* content(ComboBox& box) {
    return &box.chosen;
}

template <typename Kind>
bool allows(const Kind& element, const Value& value) {
    if constexpr (requires { element.entries; }) {
        return std::ranges::any_of(element.entries, [&](const std::string& entry) { return Value(entry) == value; });
    } else if constexpr (std::is_same_v<Kind, Slider>) {
        return value >= Value(element.minimum) && value <= Value(element.maximum);
    } else if constexpr (std::is_same_v<Kind, Input>) {
        return !element.disabled && !element.hidden;
    } else if constexpr (std::is_same_v<Kind, TextPane>) {
        return !element.read_only;
    } else {
        return true;
    }
}

std::optional<Event> event_of_change(const Element& element) {
    const auto raises = [](const auto& kind) {
        if constexpr (requires { kind.raises_event; }) {
            return kind.raises_event;
        }
        return false;
    };
    return std::visit(raises, element.any()) ? std::optional(Event{key_of(element)}) : std::nullopt;
}

std::nullopt_t cannot(const std::string& action, const ShownWindow& shown) {
    ADD_FAILURE() << "The user cannot " << action << " in the window \"" << shown.options.title << '"';
    return std::nullopt;
}

}  // namespace

ShownWindow::ShownWindow(WindowOptions window_options, Theme window_theme, Layout built)
    : options(std::move(window_options)), theme(std::move(window_theme)), layout(std::move(built)) {
    add_elements(layout);
}

void ShownWindow::add_elements(const Layout& rows) {
    for (const auto& row : rows) {
        for (const auto& item : row) {
            const auto key = key_of(item);
            if (find(key) != nullptr) {
                ADD_FAILURE() << "Two elements have the key " << key;
            }
            const auto note = [&]<typename Kind>(Kind kind) {
                if constexpr (std::is_same_v<Kind, Frame>) {
                    add_elements(kind.layout);
                } else if constexpr (std::is_same_v<Kind, TabGroup>) {
                    for (const auto& tab : kind.tabs) {
                        add_elements(tab.layout);
                    }
                } else if constexpr (std::is_same_v<Kind, ListBox>) {
                    values[key] = std::string();
                } else if constexpr (requires { content(kind); }) {
                    values[key] = *content(kind);
                }
            };
            elements.push_back(item);
            std::visit(note, item.any());
        }
    }
    values.erase("");
}

Element* ShownWindow::find(const std::string& key) {
    const auto found = std::ranges::find(elements, key, key_of);
    return key.empty() || found == elements.end() ? nullptr : &*found;
}

bool ShownWindow::store(const std::string& key, const Value& value) {
    const auto held = values.find(key);
    if (held == values.end() || held->second.index() != value.index()) {
        return false;
    }
    held->second = value;
    const auto mirror = [&](auto& kind) {
        if constexpr (requires { content(kind); }) {
            *content(kind) = std::get<std::remove_pointer_t<decltype(content(kind))>>(value);
        }
    };
    std::visit(mirror, static_cast<AnyElement&>(*find(key)));
    return true;
}

void ShownWindow::post(const std::string& key, const std::string& value) {
    const std::scoped_lock lock(mutex_);
    posted_.push_back({.key = key, .posted = value});
    arrived_.notify_one();
}

std::optional<Event> ShownWindow::await_posted() {
    std::unique_lock lock(mutex_);
    if (!arrived_.wait_for(lock, LONGEST_WAIT, [&] { return !posted_.empty(); })) {
        return std::nullopt;
    }
    auto event = std::move(posted_.front());
    posted_.pop_front();
    return event;
}

User::~User() {
    EXPECT_EQ(script_.size(), 0U) << "The program ended before the user's script did";
}

User& User::add(Step step) {
    script_.push_back(std::move(step));
    return *this;
}

User& User::set(std::string key, Value value) {
    return add([key = std::move(key), value = std::move(value)](ShownWindow& shown) -> std::optional<Event> {
        const auto* const element = shown.find(key);
        const auto allowed = [&](const auto& kind) { return allows(kind, value); };
        if (element == nullptr || !std::visit(allowed, element->any()) || !shown.store(key, value)) {
            return cannot("give that value to " + key, shown);
        }
        return event_of_change(*element);
    });
}

User& User::press(std::string key) {
    return add([key = std::move(key)](ShownWindow& shown) -> std::optional<Event> {
        const auto* const button = std::get_if<Button>(shown.find(key));
        if (button == nullptr || button->disabled) {
            return cannot("press " + key, shown);
        }
        return Event{key};
    });
}

User& User::choose_colour(std::string colour) {
    return add([colour = std::move(colour)](ShownWindow& shown) -> std::optional<Event> {
        for (const auto& element : shown.elements) {
            const auto* const chooser = std::get_if<ColourChooser>(&element);
            if (chooser != nullptr && shown.store(chooser->target, colour)) {
                return event_of_change(*shown.find(chooser->target));
            }
        }
        return cannot("choose a colour", shown);
    });
}

User& User::await_posted() {
    return add([](ShownWindow& shown) -> std::optional<Event> {
        auto event = shown.await_posted();
        return event ? event : cannot("wait any longer for a posted event", shown);
    });
}

User& User::close() {
    return add([](ShownWindow&) { return Event{WINDOW_CLOSED}; });
}

User& User::then(std::function<void(ShownWindow&)> action) {
    return add([action = std::move(action)](ShownWindow& shown) {
        action(shown);
        return std::nullopt;
    });
}

Event User::next_event(ShownWindow& shown) {
    std::optional<Event> event;
    while (!event && !script_.empty()) {
        const auto step = std::move(script_.front());
        script_.pop_front();
        event = step(shown);
    }
    auto next = event.value_or(Event{WINDOW_CLOSED});
    next.values = shown.values;
    return next;
}

}  // namespace simulated
