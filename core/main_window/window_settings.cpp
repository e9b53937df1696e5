#include "core/main_window/window_settings.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <variant>

#include "core/profiles/profile_catalog.h"
#include "core/startup/appearance.h"
#include "platform/colour.h"
#include "platform/console.h"

namespace core {
namespace {

using platform::forms::Values;

constexpr const char* BACKGROUND_COLOR = "-BACKGROUND_COLOR-";

bool are_alike(const Json& a, const Json& b) {
    return a.type() == b.type() || (a.is_number() && b.is_number());
}

// The only settings that are numbers are the sliders' positions. The API may have stored any number there.
int slider_position(const Json& number) {
    const platform::forms::Slider scale;
    return static_cast<int>(std::clamp<double>(number.get<double>(), scale.minimum, scale.maximum));
}

}  // namespace

WindowSettings::WindowSettings(Values last_values)
    : default_settings_(_get_default_settings()),
      current_settings_(load_settings_over_defaults()),
      initial_values_(std::move(last_values)) {
    for (const auto& [key, default_value] : default_settings_.items()) {
        auto& value = current_settings_.at(key);
        if (!are_alike(value, default_value)) {
            value = default_value;
        }
        if (value.is_boolean()) {
            initial_values_.try_emplace(key, value.get<bool>());
        } else if (value.is_number()) {
            initial_values_.try_emplace(key, slider_position(value));
        } else if (value.is_string()) {
            initial_values_.try_emplace(key, value.get<std::string>());
        }
    }
    if (!platform::forms::parse_colour(background())) {
        set_background(DEFAULT_BACKGROUND);
    }
}

platform::forms::Colour WindowSettings::background() const {
    return current_settings_.at(BACKGROUND_COLOR).get<std::string>();
}

void WindowSettings::set(const std::string& key, Json value) {
    current_settings_[key] = std::move(value);
}

void WindowSettings::set_background(const platform::forms::Colour& colour) {
    set(BACKGROUND_COLOR, colour);
}

void WindowSettings::restore_defaults() {
    current_settings_ = default_settings_;
}

void WindowSettings::set_active_profile(std::string_view value) {
    record_active_profile(current_settings_, value);
}

void WindowSettings::save() const {
    _save_user_settings(current_settings_);
}

void WindowSettings::save_all_settings(const Values& values) const {
    try {
        auto settings_to_save = current_settings_;
        for (const auto& [key, value] : values) {
            if (default_settings_.contains(key)) {
                settings_to_save[key] = std::visit([](const auto& content) { return Json(content); }, value);
            }
        }
        _save_user_settings(settings_to_save);
    } catch (const std::exception& error) {
        platform::print_line(std::string("Error saving settings: ") + error.what());
    }
}

}  // namespace core
