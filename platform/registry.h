#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The registry, in the 64-bit view. What is absent is an empty optional or `false`; what fails throws `Error`.
namespace platform {

enum class Hive { local_machine, current_user };

enum class Access { read, write };

// REG_DWORD or a REG_QWORD that fits one, REG_SZ, or `std::monostate` for a value that this program has no use for.
using RegistryValue = std::variant<std::monostate, std::uint32_t, std::string>;

class RegistryKey {
public:
    [[nodiscard]] static std::optional<RegistryKey> open_if_exists(std::string_view path, Access access,
                                                                   Hive hive = Hive::local_machine);

    // Opens the key for writing; it and the keys above it are created where missing.
    [[nodiscard]] static RegistryKey create(std::string_view path, Hive hive = Hive::local_machine);

    [[nodiscard]] std::optional<RegistryValue> get(std::string_view name) const;

    // Empty also when the value has another type.
    [[nodiscard]] std::optional<std::uint32_t> get_dword(std::string_view name) const;
    [[nodiscard]] std::optional<std::string> get_text(std::string_view name) const;

    [[nodiscard]] std::vector<std::string> subkeys() const;

    // The empty name is the key's default value.
    void set(std::string_view name, std::uint32_t value) const;
    void set(std::string_view name, std::string_view value) const;

    // Gives false when there was no such value.
    bool remove(std::string_view name) const;

    // Writes a tweak's value, or deletes it so that Windows' built-in default holds again.
    void set_or_delete(bool write, std::string_view name, std::uint32_t value) const;

private:
    struct Handle;

    explicit RegistryKey(std::shared_ptr<const Handle> handle) : handle_(std::move(handle)) {}

    std::shared_ptr<const Handle> handle_;
};

// For these two a missing key is an error.
[[nodiscard]] RegistryKey open_for_reading(std::string_view path, Hive hive = Hive::local_machine);
[[nodiscard]] RegistryKey open_for_writing(std::string_view path, Hive hive = Hive::local_machine);

// Deletes a key of HKEY_LOCAL_MACHINE that has no subkeys. Gives false when there was no such key.
bool delete_key(std::string_view path);

// The same for a key with everything below it.
bool delete_key_tree(std::string_view path);

}  // namespace platform
