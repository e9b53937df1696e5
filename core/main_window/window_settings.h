#pragma once

#include <string>
#include <string_view>

#include "core/startup/user_settings.h"
#include "platform/forms.h"

namespace core {

// What one main window remembers: the settings file as it was when the window opened, with the changes made since, and
// the values of the window that it replaces.
class WindowSettings {
public:
    // Loads the file. An entry of the wrong type, and a background that is no colour, give way to their defaults.
    explicit WindowSettings(platform::forms::Values last_values);

    // What a new element shows: its value in the window before, else its setting, else false, 0 or the empty text.
    [[nodiscard]] const platform::forms::Values& get_default() const { return initial_values_; }

    [[nodiscard]] platform::forms::Colour background() const;

    // These change the entries held here, and not yet the file.
    void set(const std::string& key, Json value);
    void set_background(const platform::forms::Colour& colour);
    void restore_defaults();

    // Records the profile as `record_active_profile` does, without saving.
    void set_active_profile(std::string_view value);

    // A failure goes to the console and stops nothing.
    void save() const;

    // Saves the entries with the window's values on top, for every key that has a default.
    void save_all_settings(const platform::forms::Values& values) const;

private:
    user_settings default_settings_;
    user_settings current_settings_;
    platform::forms::Values initial_values_;
};

}  // namespace core
