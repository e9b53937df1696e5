#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// A call into the system failed. `what()` is the system's own message, in UTF-8.
class Error : public std::runtime_error {
public:
    enum class Kind { not_found, access_denied, timed_out, other };

    Error(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}

    [[nodiscard]] Kind kind() const noexcept { return kind_; }

private:
    Kind kind_;
};

// The error that the system gives for a key or file that is not there.
Error not_found_error();

}  // namespace platform
