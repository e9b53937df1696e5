#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/registry.h"

namespace core {

// One row of a tweak's table: a number is a REG_DWORD, a text a REG_SZ.
struct NamedValue {
    NamedValue(std::string_view value_name, std::uint32_t number) : name(value_name), data(number) {}
    NamedValue(std::string_view value_name, std::string text) : name(value_name), data(std::move(text)) {}

    std::string name;
    std::variant<std::uint32_t, std::string> data;
};

using NamedValues = std::vector<NamedValue>;

// Throws for a number that a REG_DWORD cannot hold, rather than wrap it around.
std::uint32_t to_dword(std::int64_t number);

// Writes in order. The first refusal throws, and what was written before it stays.
void write_values(const platform::RegistryKey& key, const NamedValues& values);

// Writes the values, or deletes them so that Windows' built-in defaults hold again. One that is already missing does
// not keep those after it from being deleted; a refusal throws.
void write_or_delete_values(const platform::RegistryKey& key, bool write, const NamedValues& values);

}  // namespace core
