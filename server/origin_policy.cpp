#include "server/origin_policy.h"

#include "platform/text.h"

namespace server {

bool is_local_host(std::string_view host) {
    const auto colon = host.find(':');
    const auto name = host.substr(0, colon);
    return (name == "127.0.0.1" || platform::equals_ignoring_case(name, "localhost")) &&
           (colon == std::string_view::npos || platform::is_digits(host.substr(colon + 1)));
}

bool is_admitted_origin(std::string_view origin) {
    constexpr std::string_view SCHEME = "http://";
    return origin == "null" || (origin.starts_with(SCHEME) && is_local_host(origin.substr(SCHEME.size())));
}

}  // namespace server
