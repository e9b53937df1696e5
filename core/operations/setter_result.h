#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

namespace core {

// What every setter answers. No setter throws.
struct [[nodiscard]] setter_result {
    bool success = false;
    std::string msg;

    bool operator==(const setter_result&) const = default;
};

// Runs a setter's steps, which give the success text or a whole result. An error becomes a failure whose text is
// `failure_prefix` followed by the error's own.
template <typename Steps>
setter_result guarded(std::string_view failure_prefix, Steps steps) {
    try {
        if constexpr (std::is_same_v<std::invoke_result_t<Steps>, setter_result>) {
            return steps();
        } else {
            return {true, std::string(steps())};
        }
    } catch (const std::exception& error) {
        return {false, std::string(failure_prefix) + error.what()};
    }
}

// The same for a setter that never fails: an error is a reason to skip, and only the text tells of it.
template <typename Steps>
setter_result skipped_on_error(std::string_view skip_prefix, Steps steps) {
    return {true, guarded(skip_prefix, steps).msg};
}

}  // namespace core
