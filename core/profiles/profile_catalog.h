#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "core/startup/user_settings.h"

// The four fixed profiles, and how the settings remember which of them is in force.
namespace core {

enum class Profile { recommended, low_latency, stability, kb_delay };

struct ProfileEntry {
    Profile profile;
    std::string_view key;         // what the API calls it
    std::string_view button_key;  // also what "active_profile" holds
    std::string_view action_id;   // its name in the table of hotkeys
    std::string_view name_text_key;
    std::string_view question_text_key;
    std::string_view action_text_key;
};

// In the order of the enum, which is the order in which the user sees them.
inline constexpr std::array<ProfileEntry, 4> PROFILE_CATALOG{{
    {Profile::recommended, "recommended", "-PROFILE_RECOMMENDED-", "profile_recommended", "app.profiles.recommended",
     "confirm.profile_recommended_msg", "app.hotkeys.action_profile_recommended"},
    {Profile::low_latency, "low_latency", "-PROFILE_LOW_LATENCY-", "profile_low_latency", "app.profiles.low_latency",
     "confirm.profile_low_latency_msg", "app.hotkeys.action_profile_low_latency"},
    {Profile::stability, "stability", "-PROFILE_STABILITY-", "profile_stability", "app.profiles.stability",
     "confirm.profile_stability_msg", "app.hotkeys.action_profile_stability"},
    {Profile::kb_delay, "kb_delay", "-PROFILE_KB_DELAY-", "profile_kb_delay", "app.profiles.kb_delay",
     "confirm.profile_kb_delay_msg", "app.hotkeys.action_profile_kb_delay"},
}};

constexpr const ProfileEntry& catalog_entry(Profile profile) {
    return PROFILE_CATALOG.at(static_cast<std::size_t>(profile));
}

// Letter case counts.
std::optional<Profile> profile_from_key(std::string_view key);
std::optional<Profile> profile_from_button_key(std::string_view button_key);
std::optional<Profile> profile_from_action_id(std::string_view action_id);

// What "active_profile" holds, if no button key: after single tweaks or a reset, and after the sliders or a plan.
inline constexpr std::string_view NO_PROFILE;
inline constexpr std::string_view CUSTOM_PROFILE = "custom";

// `value` is a button key or one of the two above. Saving the settings is left to the caller.
void record_active_profile(user_settings& settings, std::string_view value);

// Empty unless the settings name one of the four.
std::optional<Profile> active_profile(const user_settings& settings);

}  // namespace core
