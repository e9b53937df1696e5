/*
 * Chooses the remote host and download URL from environment variables, with built-in values as
 * fallback.
 */
#include "core/startup/remote_hosts.h"

#include "platform/environment.h"

namespace core {
namespace {

std::string variable_or(std::string_view name, const std::string& fallback) {
    const auto value = platform::environment_variable(name).value_or("");
    // A variable that is set but empty counts as unset.
    return value.empty() ? fallback : value;
}

}  // namespace

std::string default_game_host() {
    return variable_or("ZO_GAME_HOST", "mc.hypixel.net");
}

std::string default_download_url() {
    return variable_or("ZO_DOWNLOAD_URL", "https://speed.cloudflare.com/__down?bytes=10000000");
}

}  // namespace core
