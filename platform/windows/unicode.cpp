/*
 * Converts text between UTF-8, UTF-16 and Windows' code pages. Lengths are passed explicitly, so a
 * NUL inside the text is converted like any other character, and `to_system_name` is the one that
 * refuses it. Empty text gives empty text.
 */
#include "platform/windows/unicode.h"

#include <windows.h>

#include "platform/windows/win32_error.h"

namespace platform {
namespace {

std::wstring decode(std::string_view bytes, unsigned code_page) {
    // No code page gives more UTF-16 units than it was given bytes.
    const auto size = static_cast<int>(bytes.size());
    std::wstring text(bytes.size(), L'\0');
    // Converts into the roomy buffer first and then cuts it to the units written: "é" in UTF-8 has
    // 2 bytes and ends as 1 unit.
    text.resize(static_cast<std::size_t>(MultiByteToWideChar(code_page, 0, bytes.data(), size, text.data(), size)));
    return text;
}

}  // namespace

std::wstring to_utf16(std::string_view text) {
    return decode(text, CP_UTF8);
}

std::wstring to_system_name(std::string_view text) {
    if (text.find('\0') != std::string_view::npos) {
        throw win32_error(ERROR_INVALID_PARAMETER);
    }
    return to_utf16(text);
}

std::string to_utf8(std::wstring_view text) {
    const auto encode = [&](char* bytes, int capacity) {
        return WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes, capacity, nullptr,
                                   nullptr);
    };
    // With no room given, the call only measures.
    const int size = encode(nullptr, 0);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    encode(bytes.data(), size);
    return bytes;
}

std::string from_code_page(std::string_view bytes, unsigned code_page) {
    return to_utf8(decode(bytes, code_page));
}

}  // namespace platform
