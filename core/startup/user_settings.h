#pragma once

#include <functional>

#include "core/startup/json.h"

// The file `SETTINGS_FILE`, read whole and written whole. Between processes the last save wins.
namespace core {

// Always a JSON object.
using user_settings = Json;

bool _ensure_settings_dir();

user_settings _get_default_settings();

// What the file holds, without the defaults; empty when the file is missing or broken.
user_settings _load_user_settings();

// The defaults with the file's entries on top.
user_settings load_settings_over_defaults();

// Gives false when the file could not be written. Throws `std::invalid_argument` for a value that is no object.
bool _save_user_settings(const user_settings& settings);

// Loads, changes and saves as one step, so that no thread's change is lost to another's. Gives the save's result.
bool update_user_settings(const std::function<void(user_settings&)>& change);

}  // namespace core
