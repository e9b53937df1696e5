#include "platform/windows/output_pipe.h"

#include <atomic>
#include <utility>

#include <fmt/core.h>

#include "platform/windows/unicode.h"

namespace platform {
namespace {

constexpr DWORD CHUNK_SIZE = 64 * 1024;

// Only a named pipe can be read in the background.
std::wstring unused_pipe_name() {
    static std::atomic<unsigned> count = 0;
    return to_utf16(fmt::format(R"(\\.\pipe\ZentravaRuzorevir-{}-{})", GetCurrentProcessId(), ++count));
}

}  // namespace

OutputPipe::OutputPipe() : ready_(own_handle(CreateEventW(nullptr, TRUE, FALSE, nullptr))), chunk_(CHUNK_SIZE) {
    // The first and only instance: if another process takes either end, one of these calls fails.
    const auto name = unused_pipe_name();
    pipe_ = own_handle(CreateNamedPipeW(name.c_str(),
                                        PIPE_ACCESS_INBOUND | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
                                        PIPE_TYPE_BYTE | PIPE_REJECT_REMOTE_CLIENTS, 1, 0, CHUNK_SIZE, 0, nullptr));
    SECURITY_ATTRIBUTES inheritable{.nLength = sizeof inheritable, .bInheritHandle = TRUE};
    child_end_ = own_handle(
        CreateFileW(name.c_str(), GENERIC_WRITE | FILE_READ_ATTRIBUTES, 0, &inheritable, OPEN_EXISTING, 0, nullptr));
    overlapped_.hEvent = ready_.get();
    start_reading();
}

OutputPipe::~OutputPipe() {
    // The system writes to `chunk_` and `overlapped_` until the read is over.
    if (reading_) {
        DWORD count = 0;
        CancelIoEx(pipe_.get(), &overlapped_);
        GetOverlappedResult(pipe_.get(), &overlapped_, &count, TRUE);
    }
}

void OutputPipe::start_reading() {
    if (ReadFile(pipe_.get(), chunk_.data(), CHUNK_SIZE, nullptr, &overlapped_) == FALSE &&
        GetLastError() != ERROR_IO_PENDING) {
        throw last_error();
    }
    reading_ = true;
}

// This object keeps the child's end open too, so a read ends only with bytes or by being cancelled.
void OutputPipe::collect() {
    DWORD count = 0;
    reading_ = false;
    if (GetOverlappedResult(pipe_.get(), &overlapped_, &count, TRUE) != FALSE) {
        bytes_.append(chunk_.data(), count);
        start_reading();
    } else if (GetLastError() != ERROR_OPERATION_ABORTED) {
        throw last_error();
    }
}

std::string OutputPipe::finish() {
    // A read that finds bytes is over at once, so the only one that gets cancelled is the one on the empty pipe.
    while (reading_) {
        CancelIoEx(pipe_.get(), &overlapped_);
        collect();
    }
    return std::exchange(bytes_, {});
}

}  // namespace platform
