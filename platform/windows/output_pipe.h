#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "platform/windows/unique_handle.h"

namespace platform {

// Collects what a child process writes to one stream. A read is always under way in the background, so that one
// thread can wait for several pipes, the process and a time-out together.
class OutputPipe {
public:
    OutputPipe();
    ~OutputPipe();
    OutputPipe(const OutputPipe&) = delete;
    OutputPipe& operator=(const OutputPipe&) = delete;

    // Inheritable.
    [[nodiscard]] HANDLE child_end() const { return child_end_.get(); }

    // Signalled when there is something to `collect`.
    [[nodiscard]] HANDLE ready() const { return ready_.get(); }

    void collect();

    // Everything written so far. Does not wait for the pipe to close, which a process that the child started and
    // left running could put off for ever.
    [[nodiscard]] std::string finish();

private:
    void start_reading();

    UniqueHandle ready_;
    UniqueHandle pipe_;
    UniqueHandle child_end_;
    OVERLAPPED overlapped_{};
    bool reading_ = false;
    std::vector<char> chunk_;
    std::string bytes_;
};

}  // namespace platform
