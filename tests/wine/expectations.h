#pragma once

#include <chrono>
#include <optional>
#include <thread>

#include "platform/error.h"

namespace wine {

// Waits for what another process or thread does. The bound is one that only a broken test reaches.
template <typename Condition>
[[nodiscard]] bool eventually(Condition holds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// The kind of the error that the call throws, if any.
template <typename Call>
std::optional<platform::Error::Kind> failure_of(Call call) {
    try {
        call();
        return std::nullopt;
    } catch (const platform::Error& error) {
        return error.kind();
    }
}

}  // namespace wine
