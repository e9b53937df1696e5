#include "server/port.h"

#include <stdexcept>

#include "platform/environment.h"
#include "platform/text.h"

namespace server {

std::int64_t configured_port() {
    const auto text = platform::environment_variable("ZO_PORT").value_or("5199");
    const auto port = platform::parse_integer(text);
    if (!port) {
        throw std::invalid_argument("ZO_PORT must be a whole number, not \"" + text + '"');
    }
    return *port;
}

}  // namespace server
