#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/operations/setter_result.h"

namespace core {

// One step of a list: a setter bound to its arguments, and the label that heads its failure line.
struct operation {
    std::function<setter_result()> func;
    std::string description;
};

using operations = std::vector<operation>;

// One line for each step that failed; empty when all went well.
using errors = std::vector<std::string>;

// Binds a setter to its own copy of every argument; default arguments do not apply.
template <typename... Parameters>
operation step(std::string description, setter_result (*setter)(Parameters...),
               std::type_identity_t<std::decay_t<Parameters>>... args) {
    static_assert((!std::is_same_v<std::decay_t<Parameters>, std::string_view> && ...),
                  "a step outlives its arguments, so a setter takes a text as const std::string&");
    return {[setter, ... args = std::move(args)] { return setter(args...); }, std::move(description)};
}

// Runs one step. An error that escapes its setter is that step's failure.
setter_result run_step(const operation& entry);

// Runs every step in order, whatever became of the ones before.
[[nodiscard]] errors _apply_settings(const operations& steps);

}  // namespace core
