#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace core {

// Objects keep their members in order.
using Json = nlohmann::ordered_json;

// Parses outside input. Throws for a text that is not JSON in UTF-8, and for one nested so deeply that copying or
// writing its value could overflow the stack.
Json parse_json(std::string_view text);

// Characters outside ASCII are written as themselves. A negative `indent` gives one line.
std::string dump_json(const Json& value, int indent = -1);

// Empty when `object` has no such member, or the member is no text.
std::optional<std::string> text_member(const Json& object, const std::string& key);

}  // namespace core
