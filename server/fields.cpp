#include "server/fields.h"

#include <stdexcept>

#include "platform/text.h"

namespace server {

using core::Json;

bool counts_as_true(const Json& value) {
    if (value.is_boolean()) {
        return value.get<bool>();
    }
    if (value.is_number()) {
        return value.get<double>() != 0;
    }
    return value.is_string() ? !value.get_ref<const std::string&>().empty() : !value.empty();
}

Json field(const Json& body, const std::string& name, const Json& fallback) {
    if (!body.is_object()) {
        throw std::invalid_argument("the body must be a JSON object");
    }
    const auto found = body.find(name);
    return found == body.end() ? fallback : *found;
}

std::string text_field(const Json& body, const std::string& name, const std::string& fallback) {
    const auto value = field(body, name, fallback);
    if (!value.is_string()) {
        throw std::invalid_argument('"' + name + "\" must be a text");
    }
    return value.get<std::string>();
}

double number_field(const Json& body, const std::string& name, double fallback) {
    const auto value = field(body, name, fallback);
    if (value.is_boolean()) {
        return value.get<bool>() ? 1 : 0;
    }
    if (value.is_number()) {
        return value.get<double>();
    }
    if (const auto number = platform::parse_number(as_text(value))) {
        return *number;
    }
    throw std::invalid_argument('"' + name + "\" must be a number");
}

std::string as_text(const Json& value) {
    return value.is_string() ? value.get<std::string>() : core::dump_json(value);
}

bool names_adapter(const Json& body) {
    return counts_as_true(field(body, "guid", ""));
}

}  // namespace server
