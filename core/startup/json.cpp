#include "core/startup/json.h"

#include <stdexcept>

#include "platform/text.h"

namespace core {
namespace {

constexpr int MAX_DEPTH = 128;

bool is_nested_too_deeply(std::string_view text) {
    int depth = 0;
    bool in_string = false;
    for (std::size_t i = 0; i < text.size() && depth <= MAX_DEPTH; ++i) {
        const char c = text[i];
        if (c == '"') {
            in_string = !in_string;
        } else if (in_string) {
            i += c == '\\' ? 1 : 0;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return depth > MAX_DEPTH;
}

}  // namespace

Json parse_json(std::string_view text) {
    // The parser would take a NUL for the end of the text, and quote invalid bytes in its message.
    if (text.find('\0') != std::string_view::npos || !platform::is_valid_utf8(text)) {
        throw std::invalid_argument("the content is not UTF-8 text");
    }
    if (is_nested_too_deeply(text)) {
        throw std::invalid_argument("the JSON is nested too deeply");
    }
    return Json::parse(text);
}

std::string dump_json(const Json& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

std::optional<std::string> text_member(const Json& object, const std::string& key) {
    const auto member = object.find(key);
    if (member == object.end() || !member->is_string()) {
        return std::nullopt;
    }
    return member->get<std::string>();
}

}  // namespace core
