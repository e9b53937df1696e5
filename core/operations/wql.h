#pragma once

#include <string>
#include <string_view>

namespace core {

// `text` as a WQL string, quotes included. Every value that enters a `where` clause of wmic goes through here.
std::string wql_literal(std::string_view text);

}  // namespace core
