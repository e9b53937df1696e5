#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms.h"
#include "tests/simulated/journal.h"

namespace simulated {

// A window that the program has opened. It can be inspected after it has closed too.
class ShownWindow {
public:
    ShownWindow(platform::forms::WindowOptions window_options, platform::forms::Theme window_theme,
                platform::forms::Layout built);

    const platform::forms::WindowOptions options;
    const platform::forms::Theme theme;
    const platform::forms::Layout layout;  // as it was built

    // The elements as they are now, in reading order, those inside frames and tabs included.
    std::vector<platform::forms::Element> elements;
    platform::forms::Values values;
    std::vector<std::string> updated;  // the key of each update that the program made
    bool open = true;

    [[nodiscard]] platform::forms::Element* find(const std::string& key);

    // The element as it is now. Throws when there is none of that kind.
    template <typename Kind>
    Kind& element(const std::string& key) {
        auto* const found = std::get_if<Kind>(find(key));
        if (found == nullptr) {
            throw std::logic_error("no element of that kind has the key " + key);
        }
        return *found;
    }

    // Gives an element a value. False if the element cannot hold it.
    bool store(const std::string& key, const platform::forms::Value& value);

    void post(const std::string& key, const std::string& value);
    std::optional<platform::forms::Event> await_posted();

private:
    void add_elements(const platform::forms::Layout& rows);

    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<platform::forms::Event> posted_;
};

// The person at the machine. A test writes the script first and then runs the program; each step acts on whichever
// window is being read when its turn comes. A step that a person could not take fails the test, and so does one that
// is left over. Once the script has run out, the user closes every window that is read.
class User {
public:
    User() = default;
    ~User();
    User(const User&) = delete;
    User& operator=(const User&) = delete;

    // Ticks, types, picks or slides. An element that raises its event does so.
    User& set(std::string key, platform::forms::Value value);
    User& press(std::string key);
    User& choose_colour(std::string colour);
    // Waits for the next posted event and lets the program read it. Posted events arrive in no other way.
    User& await_posted();
    User& close();
    // Runs between two events, while the program waits in `read`.
    User& then(std::function<void(ShownWindow&)> action);

    // Every window so far, in the order of opening.
    std::deque<std::shared_ptr<ShownWindow>> windows;
    [[nodiscard]] ShownWindow& window(std::size_t index) const { return *windows.at(index); }

    platform::forms::Theme theme;

    struct FolderQuestion {
        std::string prompt;
        std::filesystem::path start;
    };
    Journal<FolderQuestion> folder_questions;
    std::optional<std::filesystem::path> chosen_folder;  // nothing cancels

    platform::forms::Event next_event(ShownWindow& shown);

private:
    using Step = std::function<std::optional<platform::forms::Event>(ShownWindow&)>;

    User& add(Step step);

    std::deque<Step> script_;
};

}  // namespace simulated
