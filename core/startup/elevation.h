#pragma once

namespace core {

// Not zero when the process has administrator rights. The API passes the number on as it is.
int is_admin();

enum class Elevation {
    held,       // this process has the rights
    requested,  // the prompt was accepted or declined; either way the caller ends this process, with status 0
    failed,     // no prompt could be shown, and the user has been told
};

// Starts the program anew with administrator rights, unless it has them.
[[nodiscard]] Elevation run_as_admin();

}  // namespace core
