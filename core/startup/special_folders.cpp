/*
 * Wraps two shell calls so that their failures are logged instead of thrown.
 */
#include "core/startup/special_folders.h"

#include <fmt/format.h>

#include "platform/console.h"
#include "platform/shell.h"

namespace core {

// A failure comes back as an empty optional, which leaves the caller to choose a substitute
// folder.
std::optional<std::filesystem::path> get_special_folder_path(int csidl) {
    try {
        return platform::special_folder(csidl);
    } catch (const std::exception& error) {
        platform::print_line(fmt::format("Failed to get special folder path for CSIDL {}: {}", csidl, error.what()));
        return std::nullopt;
    }
}

void _notify_shell_of_changes() {
    // The result is reported only in the log; the caller cannot tell whether the notification went
    // out.
    try {
        platform::notify_associations_changed();
        platform::print_line("Shell notification sent to refresh icons and associations.");
    } catch (const std::exception& error) {
        platform::print_line(fmt::format("Failed to send shell notification: {}", error.what()));
    }
}

}  // namespace core
