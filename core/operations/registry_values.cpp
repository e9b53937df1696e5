#include "core/operations/registry_values.h"

#include <stdexcept>
#include <utility>

namespace core {

std::uint32_t to_dword(std::int64_t number) {
    if (!std::in_range<std::uint32_t>(number)) {
        throw std::out_of_range("數值必須介於 0 與 4294967295 之間。");
    }
    return static_cast<std::uint32_t>(number);
}

void write_values(const platform::RegistryKey& key, const NamedValues& values) {
    for (const auto& value : values) {
        std::visit([&](const auto& data) { key.set(value.name, data); }, value.data);
    }
}

void write_or_delete_values(const platform::RegistryKey& key, bool write, const NamedValues& values) {
    if (write) {
        write_values(key, values);
        return;
    }
    for (const auto& value : values) {
        key.remove(value.name);
    }
}

}  // namespace core
