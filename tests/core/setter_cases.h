#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/operations/operation.h"
#include "tests/simulated/machine_test.h"

// Checks a registry setter against a table with one row for each way of calling it, its values in the order written:
//
//     const SetterCases rows{
//         {call(set_tweak, true), "success text", {{KEY, {{"Number", 1}, {"Text", "High"}}}}},
//         {call(set_tweak, false), "success text", {{KEY, {{"Number", DELETED}, {"Text", DELETED}}}}},
//     };
//     check_setter("failure prefix", rows);
namespace simulated {

inline constexpr std::nullopt_t DELETED = std::nullopt;

struct ValueLeft {
    ValueLeft(std::string value_name, std::uint32_t number) : name(std::move(value_name)), data(number) {}
    ValueLeft(std::string value_name, std::string text) : name(std::move(value_name)), data(std::move(text)) {}
    ValueLeft(std::string value_name, std::nullopt_t /*deleted*/) : name(std::move(value_name)) {}

    std::string name;
    std::optional<platform::RegistryValue> data;
};

enum class MissingKey { fails, is_created, not_checked };

struct KeyLeft {
    std::string_view path;
    std::vector<ValueLeft> values;
    MissingKey when_missing = MissingKey::fails;
};

struct SetterCase {
    core::operation call;
    std::string success_text;
    std::vector<KeyLeft> keys;
};

using SetterCases = std::vector<SetterCase>;

template <typename... Parameters>
core::operation call(core::setter_result (*setter)(Parameters...),
                     std::type_identity_t<std::decay_t<Parameters>>... args) {
    return core::step("", setter, std::move(args)...);
}

// Compares the whole registry with a snapshot, and names only the values that differ.
inline void expect_registry(const RegistryValues& expected) {
    auto actual = machine().registry.snapshot();
    for (const auto& [name, data] : expected) {
        if (const auto found = actual.extract(name)) {
            EXPECT_EQ(found.mapped(), data) << name;
        } else {
            ADD_FAILURE() << name << " is missing";
        }
    }
    EXPECT_THAT(actual, testing::IsEmpty()) << "these should not be there";
}

// Makes the call on the machine as it stands: it must leave the row's values and change no other.
inline void expect_success(const SetterCase& row) {
    auto expected = machine().registry.snapshot();
    for (const auto& key : row.keys) {
        for (const auto& value : key.values) {
            const auto full_name = std::string(key.path) + "\\" + value.name;
            if (value.data) {
                expected[full_name] = *value.data;
            } else {
                expected.erase(full_name);
            }
        }
    }
    EXPECT_EQ(row.call.func(), (core::setter_result{true, row.success_text}));
    expect_registry(expected);
}

inline void store_stale_values(const SetterCase& row) {
    for (const auto& key : row.keys) {
        for (const auto& value : key.values) {
            machine().registry.set(key.path, value.name, "stale");
        }
    }
}

// The order decides what a setter leaves behind when it is refused half way.
inline void expect_writes_in_order(const SetterCase& row) {
    std::vector<std::string> expected;
    for (const auto& key : row.keys) {
        for (const auto& value : key.values) {
            if (value.data) {
                expected.push_back(value.name);
            }
        }
    }
    std::vector<std::string> written;
    for (const auto& registry_call : machine().registry_calls.all()) {
        if (registry_call.kind == RegistryCall::Kind::set_value) {
            written.push_back(registry_call.name);
        }
    }
    EXPECT_EQ(written, expected);
}

inline void check_on_fresh_and_tweaked_machine(const SetterCase& row, const SetterCases& all_rows) {
    const StartedMachine fresh;
    expect_success(row);
    expect_writes_in_order(row);

    SCOPED_TRACE("over earlier values");
    for (const auto& any_row : all_rows) {
        store_stale_values(any_row);
    }
    expect_success(row);
}

inline void check_with_each_value_missing(const SetterCase& row) {
    StartedMachine tweaked;
    for (const auto& key : row.keys) {
        for (const auto& value : key.values) {
            SCOPED_TRACE("without " + value.name);
            store_stale_values(row);
            tweaked.registry.erase(key.path, value.name);
            expect_success(row);
        }
    }
}

inline void check_without_rights(const SetterCase& row, const std::string& failure_prefix) {
    SCOPED_TRACE("without rights");
    StartedMachine locked;
    store_stale_values(row);
    locked.registry.deny("");
    const auto before = locked.registry.snapshot();

    EXPECT_EQ(row.call.func(), (core::setter_result{false, failure_prefix + ACCESS_DENIED}));
    expect_registry(before);
}

inline void check_with_each_key_missing(const SetterCase& row, const std::string& failure_prefix) {
    for (const auto& key : row.keys) {
        SCOPED_TRACE("without " + std::string(key.path));
        StartedMachine damaged;
        damaged.registry.erase(key.path);
        if (key.when_missing == MissingKey::is_created) {
            expect_success(row);
        } else if (key.when_missing == MissingKey::fails) {
            EXPECT_EQ(row.call.func(), (core::setter_result{false, failure_prefix + NOT_FOUND}));
            EXPECT_FALSE(damaged.registry.has_key(key.path));
        }
    }
}

// Every check runs on a machine of its own.
inline void check_setter(const std::string& failure_prefix, const SetterCases& rows) {
    int number = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(failure_prefix + " row " + std::to_string(++number));
        check_on_fresh_and_tweaked_machine(row, rows);
        check_with_each_value_missing(row);
        check_without_rights(row, failure_prefix);
        check_with_each_key_missing(row, failure_prefix);
    }
}

}  // namespace simulated
