#pragma once

#include <optional>
#include <string>
#include <vector>

// The machine's network adapters, as their drivers are registered. A driver key that cannot be read is passed over.
namespace core {

struct NetworkInterface {
    std::string description;
    std::string guid;  // in braces

    bool operator==(const NetworkInterface&) const = default;
};

// In the registry's order, one entry for each description; of two adapters described alike the later one holds it.
using interfaces = std::vector<NetworkInterface>;

// When the adapters cannot be listed, tells the user so in a popup and gives none.
interfaces find_network_interfaces();

// The path of the first driver key that carries this GUID, in either letter case. Throws `platform::Error` when the
// adapters cannot be listed.
std::optional<std::string> find_driver_key(const std::string& guid);

}  // namespace core
