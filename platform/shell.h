#pragma once

#include <filesystem>
#include <optional>

namespace platform {

// The answer of IsUserAnAdmin: not zero when the process has administrator rights.
int is_user_an_admin();

// Asks for an elevated copy of this program. Returns also when the user declines the prompt; throws `Error` when the
// request fails for any other reason.
void request_elevated_copy();

// The current path of the shell folder with that CSIDL.
std::optional<std::filesystem::path> special_folder(int csidl);

// Tells the shell that registered programs and their icons have changed.
void notify_associations_changed();

// Makes a font file usable by this process alone, until it ends. A file that is no font is ignored.
void add_private_font(const std::filesystem::path& file);

}  // namespace platform
