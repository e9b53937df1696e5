#pragma once

#include <string>

#include "core/startup/json.h"

// How the routes read a request's body.
namespace server {

// False for null, false, 0 and an empty text, list or object.
bool counts_as_true(const core::Json& value);

// Only an absent field takes `fallback`; null is a value. Throws `std::invalid_argument` when `body` is no object.
core::Json field(const core::Json& body, const std::string& name, const core::Json& fallback);

// Throws `std::invalid_argument` unless the field is a text.
std::string text_field(const core::Json& body, const std::string& name, const std::string& fallback = "");

// Takes a number, true or false, or a text that reads as a finite number. Throws `std::invalid_argument` otherwise.
double number_field(const core::Json& body, const std::string& name, double fallback);

// A text as it is, and anything else in its JSON form.
std::string as_text(const core::Json& value);

bool names_adapter(const core::Json& body);

}  // namespace server
