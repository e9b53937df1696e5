#include "platform/registry.h"

#include "platform/error.h"

namespace platform {
namespace {

template <typename T>
std::optional<T> value_as(const std::optional<RegistryValue>& value) {
    if (value && std::holds_alternative<T>(*value)) {
        return std::get<T>(*value);
    }
    return std::nullopt;
}

RegistryKey open_existing(std::string_view path, Access access, Hive hive) {
    if (auto key = RegistryKey::open_if_exists(path, access, hive)) {
        return *std::move(key);
    }
    throw not_found_error();
}

}  // namespace

std::optional<std::uint32_t> RegistryKey::get_dword(std::string_view name) const {
    return value_as<std::uint32_t>(get(name));
}

std::optional<std::string> RegistryKey::get_text(std::string_view name) const {
    return value_as<std::string>(get(name));
}

void RegistryKey::set_or_delete(bool write, std::string_view name, std::uint32_t value) const {
    if (write) {
        set(name, value);
    } else {
        remove(name);
    }
}

RegistryKey open_for_reading(std::string_view path, Hive hive) {
    return open_existing(path, Access::read, hive);
}

RegistryKey open_for_writing(std::string_view path, Hive hive) {
    return open_existing(path, Access::write, hive);
}

}  // namespace platform
