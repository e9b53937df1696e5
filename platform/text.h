#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// UTF-8 texts. Case and white space are ASCII's; every other character passes through unchanged.
namespace platform {

std::string trim(std::string_view text);

std::string to_lower(std::string_view text);
std::string to_upper(std::string_view text);

bool equals_ignoring_case(std::string_view a, std::string_view b);

bool contains(std::string_view text, std::string_view part);

// Not empty, and decimal digits only.
bool is_digits(std::string_view text);

bool is_valid_utf8(std::string_view text);

std::string replace_all(std::string_view text, std::string_view from, std::string_view to);

// The pieces between separators, empty ones too.
std::vector<std::string> split(std::string_view text, char separator);

// The runs of characters between white space.
std::vector<std::string> split_words(std::string_view text);

std::string join(const std::vector<std::string>& parts, std::string_view separator);

// A decimal whole number, with white space around it and one sign allowed. A huge one saturates.
std::optional<std::int64_t> parse_integer(std::string_view text);

// A decimal number, which may also have a fraction and an exponent. Only a finite one counts.
std::optional<double> parse_number(std::string_view text);

}  // namespace platform
