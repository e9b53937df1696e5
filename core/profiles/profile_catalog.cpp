/*
 * Finds a profile by its API key, button key or hotkey action in the catalog, and keeps the active
 * one in the settings by its button key.
 */
#include "core/profiles/profile_catalog.h"

#include <algorithm>
#include <string>

namespace core {
namespace {

constexpr const char* ACTIVE_PROFILE = "active_profile";

// `column` picks the text to compare, so the three lookups share one search. The first match wins,
// so texts must differ within a column.
std::optional<Profile> profile_with(std::string_view ProfileEntry::*column, std::string_view value) {
    const auto* const entry = std::ranges::find(PROFILE_CATALOG, value, column);
    return entry == PROFILE_CATALOG.end() ? std::nullopt : std::optional(entry->profile);
}

}  // namespace

std::optional<Profile> profile_from_key(std::string_view key) {
    return profile_with(&ProfileEntry::key, key);
}

std::optional<Profile> profile_from_button_key(std::string_view button_key) {
    return profile_with(&ProfileEntry::button_key, button_key);
}

std::optional<Profile> profile_from_action_id(std::string_view action_id) {
    return profile_with(&ProfileEntry::action_id, action_id);
}

void record_active_profile(user_settings& settings, std::string_view value) {
    settings[ACTIVE_PROFILE] = std::string(value);
}

// "custom" is no button key, so it gives no profile.
std::optional<Profile> active_profile(const user_settings& settings) {
    return profile_from_button_key(text_member(settings, ACTIVE_PROFILE).value_or(""));
}

}  // namespace core
