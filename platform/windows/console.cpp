#include "platform/console.h"

#include <windows.h>

#include <mutex>

#include "platform/text.h"
#include "platform/windows/unicode.h"

namespace platform {
namespace {

struct Streams {
    HANDLE out;
    HANDLE err;
};

bool is_open(HANDLE stream) {
    return stream != nullptr && stream != INVALID_HANDLE_VALUE && GetFileType(stream) != FILE_TYPE_UNKNOWN;
}

// Attaching fails both when there is no console and when this process has one already; only opening it tells which.
HANDLE open_console() {
    AttachConsole(ATTACH_PARENT_PROCESS);
    return CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       OPEN_EXISTING, 0, nullptr);
}

// A windowed program starts with redirected streams only; the rest it borrows from the console that started it.
Streams find_streams() {
    const Streams given{GetStdHandle(STD_OUTPUT_HANDLE), GetStdHandle(STD_ERROR_HANDLE)};
    const bool has_out = is_open(given.out);
    const bool has_err = is_open(given.err);
    auto* const console = has_out && has_err ? INVALID_HANDLE_VALUE : open_console();
    return {has_out ? given.out : console, has_err ? given.err : console};
}

const Streams& streams() {
    static const Streams found = find_streams();
    return found;
}

// A line that cannot be written is dropped: there is nowhere left to say so.
void write_line(HANDLE stream, std::string_view line) {
    if (stream == INVALID_HANDLE_VALUE) {
        return;
    }
    const auto text = replace_all(line, "\n", "\r\n") + "\r\n";

    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    DWORD written = 0;
    if (DWORD mode = 0; GetConsoleMode(stream, &mode) != FALSE) {
        const auto wide = to_utf16(text);
        WriteConsoleW(stream, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    } else {
        WriteFile(stream, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    }
}

}  // namespace

void print_line(std::string_view line) {
    write_line(streams().out, line);
}

void print_error_line(std::string_view line) {
    write_line(streams().err, line);
}

}  // namespace platform
