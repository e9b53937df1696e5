#include "core/installer/installer_mode.h"

#include "core/installer/identity.h"
#include "platform/environment.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"

namespace core {
namespace {

constexpr std::string_view INSTALLER_OFF = "INSTALLER_MODE=False";

bool marker_switches_installer_off() {
    try {
        const auto text = platform::read_file(_install_config_path());
        return platform::is_valid_utf8(text) && platform::contains(text, INSTALLER_OFF);
    } catch (const platform::Error&) {
        return false;
    }
}

}  // namespace

bool is_installer_mode() {
    if (platform::environment_variable(MODE_VARIABLE) == NORMAL_MODE || !platform::is_packaged_run() ||
        marker_switches_installer_off()) {
        return false;
    }
    return INSTALLER_MODE;
}

std::filesystem::path _install_config_path() {
    return platform::executable_path().parent_path() / MARKER_NAME;
}

void write_marker(const std::filesystem::path& folder) {
    platform::write_file(folder / MARKER_NAME, std::string(INSTALLER_OFF) + "\r\n");
}

}  // namespace core
