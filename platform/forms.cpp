#include "platform/forms.h"

namespace platform::forms {
namespace {

template <typename Kind>
Kind value_of(const Values& values, std::string_view key) {
    const auto found = values.find(key);
    const auto* const value = found == values.end() ? nullptr : std::get_if<Kind>(&found->second);
    return value == nullptr ? Kind{} : *value;
}

}  // namespace

bool Values::flag(std::string_view key) const {
    return value_of<bool>(*this, key);
}

int Values::number(std::string_view key) const {
    return value_of<int>(*this, key);
}

std::string Values::text(std::string_view key) const {
    return value_of<std::string>(*this, key);
}

std::string key_of(const Element& element) {
    if (const auto* const button = std::get_if<Button>(&element); button != nullptr && button->key.empty()) {
        return button->caption;
    }
    return std::visit(
        [](const auto& kind) -> std::string {
            if constexpr (requires { kind.key; }) {
                return kind.key;
            }
            return {};
        },
        element.any());
}

}  // namespace platform::forms
