#pragma once

#include <string_view>

namespace platform {

// Writes one whole line to standard output, from any thread. Does nothing when the process has no output.
void print_line(std::string_view line);

// The same on standard error.
void print_error_line(std::string_view line);

}  // namespace platform
