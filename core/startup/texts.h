#pragma once

#include <span>
#include <string_view>

namespace core {

struct Text {
    std::string_view key;
    std::string_view zh_tw;
    std::string_view en_us;
};

// Every text that is looked up by key. The API hands the table to its front end, which uses keys that we do not.
extern const std::span<const Text> I18N;

}  // namespace core
