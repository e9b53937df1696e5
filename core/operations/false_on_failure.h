#pragma once

#include <exception>

namespace core {

// Runs a read-only check, for which a setting that cannot be read is one that is not in force.
template <typename Check>
bool false_on_failure(Check check) {
    try {
        return check();
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace core
