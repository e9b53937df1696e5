#pragma once

namespace core {

// Runs the uninstaller or the desktop program, as the command line says, and gives the exit status. An error that
// nothing else has handled is shown to the user, and makes that status 1. Needs `start_up` done.
int program_entry();

}  // namespace core
