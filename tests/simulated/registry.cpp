/*
 * Keeps a registry in memory and implements the platform's registry calls on it. `Registry` stores
 * keys by their full path and guards them with a mutex; its own methods ignore denials, so a test
 * can arrange and inspect anything. The `platform` functions apply the rules: they clean the path,
 * journal the call, check the rights and only then touch the store. A refusal is thrown as an
 * access-denied error, while a missing key or value is an ordinary result.
 */
#include "tests/simulated/registry.h"

#include <strings.h>

#include <algorithm>

#include "platform/error.h"
#include "platform/text.h"
#include "tests/simulated/machine.h"

namespace simulated {
namespace {

std::string below(std::string_view path, std::string_view name) {
    return std::string(path).append("\\").append(name);
}

// The character after the prefix must be a backslash: "A\B" lies within "A", but "AB" does not. A
// key is within itself, and an empty tree holds every path.
bool is_within(std::string_view path, std::string_view tree) {
    return tree.empty() || (platform::equals_ignoring_case(path.substr(0, tree.size()), tree) &&
                            (path.size() == tree.size() || path[tree.size()] == '\\'));
}

}  // namespace

// Names that differ only in ASCII case count as equal, so a map with this order keeps one entry
// for them.
bool CaseBlindLess::operator()(const std::string& a, const std::string& b) const {
    return strcasecmp(a.c_str(), b.c_str()) < 0;
}

void Registry::create(std::string_view path) {
    const std::scoped_lock lock(mutex_);
    // Makes the parents first: "A\B\C" adds "A", then "A\B", and the full path after the loop.
    // Keys that exist keep their values.
    for (auto end = path.find('\\'); end != std::string_view::npos; end = path.find('\\', end + 1)) {
        keys_.try_emplace(std::string(path.substr(0, end)));
    }
    keys_.try_emplace(std::string(path));
}

void Registry::erase(std::string_view path) {
    const std::scoped_lock lock(mutex_);
    // Takes the key and everything below it; a path that does not exist changes nothing.
    std::erase_if(keys_, [&](const auto& key) { return is_within(key.first, path); });
}

bool Registry::has_key(std::string_view path) const {
    const std::scoped_lock lock(mutex_);
    return keys_.contains(std::string(path));
}

std::vector<std::string> Registry::subkeys(std::string_view path) const {
    const std::scoped_lock lock(mutex_);
    std::vector<std::string> names;
    for (const auto& [key, values] : keys_) {
        // The last backslash must directly follow `path`, which leaves only direct children: for
        // "A", the key "A\B" gives "B", while "A\B\C" is passed over.
        if (key.rfind('\\') == path.size() && is_within(key, path)) {
            names.push_back(key.substr(path.size() + 1));
        }
    }
    return names;
}

void Registry::set(std::string_view path, std::string_view name, platform::RegistryValue value) {
    // `create` takes the lock itself, so it is called before this method does.
    create(path);
    const std::scoped_lock lock(mutex_);
    keys_[std::string(path)][std::string(name)] = std::move(value);
}

bool Registry::erase(std::string_view path, std::string_view name) {
    const std::scoped_lock lock(mutex_);
    const auto key = keys_.find(std::string(path));
    // False if either the key or the value was missing.
    return key != keys_.end() && key->second.erase(std::string(name)) != 0;
}

std::optional<platform::RegistryValue> Registry::get(std::string_view path, std::string_view name) const {
    // Searches a copy made under the lock, so the lock need not be held here. A missing key looks
    // like a missing value.
    const auto all = values(path);
    const auto value = all.find(std::string(name));
    return value == all.end() ? std::nullopt : std::optional(value->second);
}

RegistryValues Registry::values(std::string_view path) const {
    const std::scoped_lock lock(mutex_);
    const auto key = keys_.find(std::string(path));
    return key == keys_.end() ? RegistryValues() : key->second;
}

// Flattens the registry to "path\name" entries for comparison. A key without values does not
// appear, so a change that only adds or removes such a key goes unseen.
RegistryValues Registry::snapshot() const {
    const std::scoped_lock lock(mutex_);
    RegistryValues all;
    for (const auto& [key, values] : keys_) {
        for (const auto& [name, value] : values) {
            all.emplace(below(key, name), value);
        }
    }
    return all;
}

void Registry::deny(std::string_view path, Deny what) {
    const std::scoped_lock lock(mutex_);
    // Denials add up, and a later one does not lift an earlier one.
    denied_keys_.emplace_back(path, what);
}

void Registry::deny_value(std::string_view path, std::string_view name) {
    const std::scoped_lock lock(mutex_);
    denied_values_.insert(below(path, name));
}

// A denial covers the whole tree below its key. `Deny::everything` blocks reading and writing; any
// other kind blocks writing alone.
bool Registry::allows(std::string_view path, platform::Access access) const {
    const std::scoped_lock lock(mutex_);
    return std::ranges::none_of(denied_keys_, [&](const auto& denied) {
        return is_within(path, denied.first) &&
               (denied.second == Deny::everything || access == platform::Access::write);
    });
}

// Concerns setting and deleting this one value; reading it is not checked here.
bool Registry::allows_changing(std::string_view path, std::string_view name) const {
    const std::scoped_lock lock(mutex_);
    return !denied_values_.contains(below(path, name));
}

}  // namespace simulated

namespace platform {

// The rights are checked against denials when a key is opened. Later calls compare only the access
// stored here, apart from the check on single denied values.
struct RegistryKey::Handle {
    std::string path;
    Access access;
};

namespace {

using simulated::machine;
using Kind = simulated::RegistryCall::Kind;

// As on Windows, a name ends at its first NUL and a trailing backslash means nothing.
std::string full_path(std::string_view path, Hive hive = Hive::local_machine) {
    // The NUL is cut off first, so that a backslash just before it is removed as well.
    path = path.substr(0, path.find('\0'));
    if (path.ends_with('\\')) {
        path.remove_suffix(1);
    }
    // Only the user's hive gets a prefix, which keeps equal paths in the two hives apart.
    return (hive == Hive::current_user ? "HKCU\\" : "") + std::string(path);
}

// Comes before any check or change. Refused calls are therefore journalled, and a test's function
// that throws here leaves the registry as it was.
void begin_call(Kind kind, const std::string& path, std::string_view name = {}) {
    machine().note({kind, path, std::string(name)});
}

void require(bool allowed) {
    if (!allowed) {
        throw simulated::access_denied_error();
    }
}

void begin_change(Kind kind, const std::string& path, Access access, std::string_view name) {
    begin_call(kind, path, name);
    // A key opened for reading cannot be changed, even where nothing is denied.
    require(access == Access::write && machine().registry.allows_changing(path, name));
}

bool remove_key(std::string_view key, bool with_subkeys) {
    // Without a hive argument the path means the local machine, so these deletions do not reach
    // the user's hive.
    const auto path = full_path(key);
    begin_call(Kind::delete_key, path);
    auto& registry = machine().registry;
    // Checked before the rights: a missing key gives false even inside a denied tree.
    if (!registry.has_key(path)) {
        return false;
    }
    // Without `with_subkeys`, a key that still has children is refused in the same way as a denied
    // one.
    require(registry.allows(path, Access::write) && (with_subkeys || registry.subkeys(path).empty()));
    registry.erase(path);
    return true;
}

}  // namespace

std::optional<RegistryKey> RegistryKey::open_if_exists(std::string_view path, Access access, Hive hive) {
    const Handle handle{full_path(path, hive), access};
    machine().note({.kind = Kind::open_key, .path = handle.path, .access = access});
    // A missing key gives no value and does not throw, even where access is denied; the rights
    // matter only for a key that exists.
    if (!machine().registry.has_key(handle.path)) {
        return std::nullopt;
    }
    require(machine().registry.allows(handle.path, access));
    return RegistryKey(std::make_shared<Handle>(handle));
}

RegistryKey RegistryKey::create(std::string_view path, Hive hive) {
    // The new key is open for writing only, so `get` and `subkeys` on it throw. To read, open it
    // again with `Access::read`.
    const Handle handle{full_path(path, hive), Access::write};
    begin_call(Kind::create_key, handle.path);
    require(machine().registry.allows(handle.path, handle.access));
    machine().registry.create(handle.path);
    return RegistryKey(std::make_shared<Handle>(handle));
}

std::optional<RegistryValue> RegistryKey::get(std::string_view name) const {
    begin_call(Kind::get_value, handle_->path, name);
    // Write access does not include reading.
    require(handle_->access == Access::read);
    return machine().registry.get(handle_->path, name);
}

std::vector<std::string> RegistryKey::subkeys() const {
    begin_call(Kind::list_subkeys, handle_->path);
    require(handle_->access == Access::read);
    return machine().registry.subkeys(handle_->path);
}

void RegistryKey::set(std::string_view name, std::uint32_t value) const {
    begin_change(Kind::set_value, handle_->path, handle_->access, name);
    machine().registry.set(handle_->path, name, value);
}

void RegistryKey::set(std::string_view name, std::string_view value) const {
    begin_change(Kind::set_value, handle_->path, handle_->access, name);
    machine().registry.set(handle_->path, name, std::string(value));
}

bool RegistryKey::remove(std::string_view name) const {
    begin_change(Kind::delete_value, handle_->path, handle_->access, name);
    // False means that there was nothing to delete; a refusal has already thrown above.
    return machine().registry.erase(handle_->path, name);
}

bool delete_key(std::string_view path) {
    return remove_key(path, false);
}

bool delete_key_tree(std::string_view path) {
    return remove_key(path, true);
}

}  // namespace platform
