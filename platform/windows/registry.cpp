/*
 * Reads, writes and deletes registry keys and values, in the 64-bit view even when the process is
 * a 32-bit one. A missing key or value is an ordinary answer, given as an empty optional or false,
 * and any other failure is thrown. A `RegistryKey` holds its open key through a shared pointer,
 * with the rights that were chosen at opening. Names pass through `to_system_name`, so one with a
 * NUL inside throws before the registry is touched.
 */
#include "platform/registry.h"

#include <windows.h>

#include <array>
#include <cstring>
#include <utility>

#include "platform/windows/unicode.h"
#include "platform/windows/unique_handle.h"

namespace platform {
namespace {

using UniqueKey = Unique<HKEY, RegCloseKey>;

HKEY root_of(Hive hive) {
    return hive == Hive::local_machine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
}

// The two sets do not overlap: through a key opened for writing, which includes one from `create`,
// `get` and `subkeys` are refused.
REGSAM rights_for(Access access) {
    return access == Access::read ? KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS : KEY_SET_VALUE;
}

// Registry functions return their error code instead of leaving it to GetLastError, so `check` and
// `last_error` do not fit them.
void check_status(LSTATUS status) {
    if (status != ERROR_SUCCESS) {
        throw win32_error(static_cast<DWORD>(status));
    }
}

// False for "no such key or value"; any other failure throws.
bool found(LSTATUS status) {
    if (status == ERROR_FILE_NOT_FOUND) {
        return false;
    }
    check_status(status);
    return true;
}

// Gives null when the key does not exist, and throws when it exists but may not be opened.
UniqueKey open_key(Hive hive, std::string_view path, REGSAM rights) {
    HKEY key = nullptr;
    const auto status = RegOpenKeyExW(root_of(hive), to_system_name(path).c_str(), 0, rights | KEY_WOW64_64KEY, &key);
    return UniqueKey(found(status) ? key : nullptr);
}

// Whoever wrote the value chose its bytes: a number may have any size, and a text any number of terminators.
RegistryValue to_value(DWORD type, const std::vector<BYTE>& data) {
    if (std::uint32_t number = 0; type == REG_DWORD && data.size() == sizeof number) {
        std::memcpy(&number, data.data(), sizeof number);
        return number;
    }
    if (std::uint64_t number = 0; type == REG_QWORD && data.size() == sizeof number) {
        std::memcpy(&number, data.data(), sizeof number);
        // A 64-bit number counts only if 32 bits can hold it: 4294967295 is returned, and
        // 4294967296 falls through to the empty value at the end.
        if (std::in_range<std::uint32_t>(number)) {
            return static_cast<std::uint32_t>(number);
        }
    }
    if (type == REG_SZ) {
        // Rounds down to whole characters, so 7 bytes give 3 and the odd byte is dropped. Without
        // a terminator `find` gives npos, and the whole text is kept.
        std::wstring text(data.size() / sizeof(wchar_t), L'\0');
        std::memcpy(text.data(), data.data(), text.size() * sizeof(wchar_t));
        return to_utf8(text.substr(0, text.find(L'\0')));
    }
    return std::monostate();
}

void set_value(HKEY key, std::string_view name, DWORD type, const void* data, std::size_t size) {
    check_status(RegSetValueExW(key, to_system_name(name).c_str(), 0, type, static_cast<const BYTE*>(data),
                                static_cast<DWORD>(size)));
}

}  // namespace

struct RegistryKey::Handle {
    UniqueKey key;
};

std::optional<RegistryKey> RegistryKey::open_if_exists(std::string_view path, Access access, Hive hive) {
    auto key = open_key(hive, path, rights_for(access));
    if (!key) {
        return std::nullopt;
    }
    return RegistryKey(std::make_shared<Handle>(Handle{std::move(key)}));
}

RegistryKey RegistryKey::create(std::string_view path, Hive hive) {
    HKEY key = nullptr;
    check_status(RegCreateKeyExW(root_of(hive), to_system_name(path).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                 rights_for(Access::write) | KEY_WOW64_64KEY, nullptr, &key, nullptr));
    return RegistryKey(std::make_shared<Handle>(Handle{UniqueKey(key)}));
}

std::optional<RegistryValue> RegistryKey::get(std::string_view name) const {
    const auto wide_name = to_system_name(name);
    std::vector<BYTE> data;
    DWORD type = REG_NONE;
    DWORD size = 256;
    LSTATUS status = ERROR_MORE_DATA;
    // When the buffer is too small, the call puts the needed size in `size`: a value of 300 bytes
    // fails at 256 and is read in the second round. It is a loop because the value may grow
    // between two calls.
    while (status == ERROR_MORE_DATA) {
        data.resize(size);
        status = RegQueryValueExW(handle_->key.get(), wide_name.c_str(), nullptr, &type, data.data(), &size);
    }
    if (!found(status)) {
        return std::nullopt;
    }
    // `size` is now the number of bytes stored, 4 for a REG_DWORD. With the buffer left at 256,
    // `to_value` would take no number for valid.
    data.resize(size);
    return to_value(type, data);
}

std::vector<std::string> RegistryKey::subkeys() const {
    std::vector<std::string> names;
    std::array<wchar_t, 257> name{};  // the longest name of a key, and a terminator
    for (DWORD index = 0;; ++index) {
        // Goes in as the room in the buffer and comes out as the length of the name without its
        // terminator, so it must be set afresh for each key.
        DWORD length = name.size();
        const auto status =
            RegEnumKeyExW(handle_->key.get(), index, name.data(), &length, nullptr, nullptr, nullptr, nullptr);
        if (status == ERROR_NO_MORE_ITEMS) {
            return names;
        }
        check_status(status);
        names.push_back(to_utf8({name.data(), length}));
    }
}

void RegistryKey::set(std::string_view name, std::uint32_t value) const {
    set_value(handle_->key.get(), name, REG_DWORD, &value, sizeof value);
}

void RegistryKey::set(std::string_view name, std::string_view value) const {
    const auto text = to_utf16(value);
    // The size is in bytes and includes the terminator: "ab" is stored as 6 bytes.
    set_value(handle_->key.get(), name, REG_SZ, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
}

bool RegistryKey::remove(std::string_view name) const {
    return found(RegDeleteValueW(handle_->key.get(), to_system_name(name).c_str()));
}

// Windows refuses to delete a key that still has subkeys, and that refusal is thrown.
// `delete_key_tree` is for those.
bool delete_key(std::string_view path) {
    return found(RegDeleteKeyExW(HKEY_LOCAL_MACHINE, to_system_name(path).c_str(), KEY_WOW64_64KEY, 0));
}

bool delete_key_tree(std::string_view path) {
    const auto key = open_key(Hive::local_machine, path, DELETE | rights_for(Access::read) | rights_for(Access::write));
    if (!key) {
        return false;
    }
    // Without a subkey name this empties the key but leaves the key itself, which `delete_key`
    // then removes.
    check_status(RegDeleteTreeW(key.get(), nullptr));
    return delete_key(path);
}

}  // namespace platform
