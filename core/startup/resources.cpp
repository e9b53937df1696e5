/*
 * Builds paths from the executable's folder, so the working directory does not matter, and
 * registers a font from a file.
 */
#include "core/startup/resources.h"

#include "platform/environment.h"
#include "platform/files.h"
#include "platform/shell.h"

namespace core {

std::filesystem::path _resource_path(std::initializer_list<std::string_view> parts) {
    auto path = platform::executable_path().parent_path();
    // Parts must be relative, because appending an absolute path replaces what was built so far.
    for (const auto part : parts) {
        path /= platform::to_path(part);
    }
    return path;
}

std::filesystem::path icon_path() {
    return _resource_path({"assets", "app_icon.ico"});
}

void load_private_font(const std::filesystem::path& ttf_path) {
    if (std::error_code ignored; std::filesystem::is_regular_file(ttf_path, ignored)) {
        platform::add_private_font(ttf_path);
    }
}

}  // namespace core
