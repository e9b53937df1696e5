#include "core/adapters/discovery.h"

#include <algorithm>
#include <exception>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "core/operations/registry_paths.h"
#include "platform/error.h"
#include "platform/popups.h"
#include "platform/registry.h"
#include "platform/text.h"

namespace core {
namespace {

constexpr std::string_view ADAPTER_CLASS =
    R"(SYSTEM\CurrentControlSet\Control\Class\{4d36e972-e325-11ce-bfc1-08002be10318})";

std::vector<std::string> driver_keys() {
    std::vector<std::string> paths;
    for (const auto& name : platform::open_for_reading(ADAPTER_CLASS).subkeys()) {
        // Windows' own bookkeeping, which not even an administrator may open.
        if (name != "Properties") {
            paths.push_back(fmt::format("{}\\{}", ADAPTER_CLASS, name));
        }
    }
    return paths;
}

std::optional<std::string> text_if_readable(const std::string& path, std::string_view name) {
    try {
        return platform::open_for_reading(path).get_text(name);
    } catch (const platform::Error&) {
        return std::nullopt;
    }
}

std::optional<std::string> guid_of(const std::string& driver_key) {
    return text_if_readable(driver_key, "NetCfgInstanceId");
}

void add_or_replace(interfaces& adapters, NetworkInterface adapter) {
    const auto same = std::ranges::find(adapters, adapter.description, &NetworkInterface::description);
    if (same == adapters.end()) {
        adapters.push_back(std::move(adapter));
    } else {
        *same = std::move(adapter);
    }
}

}  // namespace

interfaces find_network_interfaces() {
    interfaces adapters;
    try {
        for (const auto& key : driver_keys()) {
            const auto description = text_if_readable(key, "DriverDesc");
            const auto guid = guid_of(key);
            // An at sign begins a reference into a resource file, which is no name to show.
            if (description && guid && !description->starts_with('@')) {
                add_or_replace(adapters, {*description, *guid});
            }
        }
    } catch (const std::exception& error) {
        platform::forms::popup_scrolled({"錯誤", std::string("無法讀取網路介面卡資訊。\n錯誤: ") + error.what()},
                                        {.width = 80, .height = 10});
    }
    return adapters;
}

std::optional<std::string> find_driver_key(const std::string& guid) {
    for (const auto& key : driver_keys()) {
        const auto stored = guid_of(key);
        if (stored && can_name_adapter(*stored) && platform::equals_ignoring_case(*stored, guid)) {
            return key;
        }
    }
    return std::nullopt;
}

}  // namespace core
