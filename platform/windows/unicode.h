#pragma once

#include <string>
#include <string_view>

// Between the program's UTF-8 and the system's UTF-16. What is ill-formed becomes U+FFFD.
namespace platform {

std::wstring to_utf16(std::string_view text);

// For a name or command line, which the system reads up to the first NUL. Throws `Error` when the text holds one,
// since what is left would name something else.
std::wstring to_system_name(std::string_view text);

std::string to_utf8(std::wstring_view text);

// Bytes in one of Windows' code pages, as UTF-8.
std::string from_code_page(std::string_view bytes, unsigned code_page);

}  // namespace platform
