#pragma once

#include <string>

namespace core {

// The settings now in force for the adapter `guid`: 21 lines in the current language, with no line break at the end.
// Never throws: when reading fails, the text says so instead. The adapter's name plays no part.
std::string update_status(const std::string& interface_name, const std::string& guid);

}  // namespace core
