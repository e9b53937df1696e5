#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/registry.h"

namespace simulated {

struct CaseBlindLess {
    bool operator()(const std::string& a, const std::string& b) const;
};

using RegistryValues = std::map<std::string, platform::RegistryValue, CaseBlindLess>;

enum class Deny { writing, everything };

// A case-blind registry as a test sees it: no rights are checked here. A path lies under HKEY_LOCAL_MACHINE unless it
// begins with "HKCU\".
class Registry {
public:
    void create(std::string_view path);
    void erase(std::string_view path);  // with everything below it
    [[nodiscard]] bool has_key(std::string_view path) const;
    [[nodiscard]] std::vector<std::string> subkeys(std::string_view path) const;

    void set(std::string_view path, std::string_view name, platform::RegistryValue value);
    bool erase(std::string_view path, std::string_view name);
    [[nodiscard]] std::optional<platform::RegistryValue> get(std::string_view path, std::string_view name) const;
    [[nodiscard]] RegistryValues values(std::string_view path) const;

    // Every value there is, under its key's path, a backslash and its name.
    [[nodiscard]] RegistryValues snapshot() const;

    // Refuses the program this key and all below it; the empty path is the whole registry.
    void deny(std::string_view path, Deny what = Deny::writing);

    // Lets the program open the key, but refuses to write or delete this one value.
    void deny_value(std::string_view path, std::string_view name);

    [[nodiscard]] bool allows(std::string_view path, platform::Access access) const;
    [[nodiscard]] bool allows_changing(std::string_view path, std::string_view name) const;

private:
    mutable std::mutex mutex_;
    std::map<std::string, RegistryValues, CaseBlindLess> keys_;
    std::vector<std::pair<std::string, Deny>> denied_keys_;
    std::set<std::string, CaseBlindLess> denied_values_;
};

}  // namespace simulated
