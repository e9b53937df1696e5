#include "core/operations/registry_paths.h"

#include "platform/error.h"

namespace core {
namespace {

std::string adapter_path(std::string prefix, std::string_view guid) {
    if (!can_name_adapter(guid)) {
        throw platform::not_found_error();
    }
    return prefix.append(guid);
}

}  // namespace

bool can_name_adapter(std::string_view guid) {
    using namespace std::string_view_literals;
    return !guid.empty() && guid.find_first_of("\\\0"sv) == std::string_view::npos;
}

std::string tcpip_interface_path(std::string_view guid) {
    return adapter_path(std::string(TCPIP_PARAMETERS) + R"(\Interfaces\)", guid);
}

std::string netbt_interface_path(std::string_view guid) {
    return adapter_path(R"(SYSTEM\CurrentControlSet\Services\NetBT\Parameters\Interfaces\Tcpip_)", guid);
}

}  // namespace core
