#include "tests/simulated/tools/script_reader.h"

#include <algorithm>
#include <cctype>

namespace simulated {
namespace {

const std::vector<std::string_view> SINGLE_QUOTES{"'", "\u2018", "\u2019", "\u201A", "\u201B"};
const std::vector<std::string_view> DOUBLE_QUOTES{"\"", "\u201C", "\u201D", "\u201E"};

}  // namespace

std::optional<ScriptReader::Values> ScriptReader::read(std::string_view pattern) {
    const auto start = rest_;
    Values values;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == ' ') {
            skip(" \t\r\n");
        } else if (pattern[i] == '%' ? !read_value(pattern[++i], values) : !take(pattern.substr(i, 1))) {
            rest_ = start;
            return std::nullopt;
        }
    }
    return values;
}

bool ScriptReader::next_statement() {
    skip("; \t\r\n");
    return !rest_.empty();
}

bool ScriptReader::read_value(char kind, Values& values) {
    if (kind == 'w') {
        return read_word(values);
    }
    do {
        if (!read_string(values)) {
            return false;
        }
    } while (kind == 'l' && take(","));
    return true;
}

bool ScriptReader::read_string(Values& values) {
    const bool expands = take_one_of(SINGLE_QUOTES).empty();
    if (expands && take_one_of(DOUBLE_QUOTES).empty()) {
        return false;
    }
    const auto& quotes = expands ? DOUBLE_QUOTES : SINGLE_QUOTES;
    auto& value = values.emplace_back();
    while (!rest_.empty() && !(expands && rest_.front() == '$')) {
        std::string_view character;
        if (expands && take("`")) {
            character = take_one_of(quotes);
        } else if (!take_one_of(quotes).empty()) {
            character = take_one_of(quotes);
            if (character.empty()) {
                return true;
            }
        }
        if (character.empty()) {
            character = rest_.substr(0, 1);
            take(character);
        }
        value += character;
    }
    return false;
}

bool ScriptReader::read_word(Values& values) {
    const std::size_t sign = rest_.starts_with('-') ? 1 : 0;
    const auto* end = std::find_if(rest_.begin() + sign, rest_.end(),
                                   [](unsigned char c) { return std::isalnum(c) == 0 && c != '_'; });
    const auto& word = values.emplace_back(rest_.begin(), end);
    return word.size() > sign && take(word);
}

bool ScriptReader::take(std::string_view text) {
    const bool found = rest_.starts_with(text);
    rest_.remove_prefix(found ? text.size() : 0);
    return found;
}

std::string_view ScriptReader::take_one_of(const std::vector<std::string_view>& texts) {
    const auto found = std::ranges::find_if(texts, [&](std::string_view text) { return take(text); });
    return found == texts.end() ? std::string_view() : *found;
}

void ScriptReader::skip(std::string_view characters) {
    rest_.remove_prefix(std::min(rest_.find_first_not_of(characters), rest_.size()));
}

}  // namespace simulated
