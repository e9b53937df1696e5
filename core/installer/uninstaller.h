#pragma once

namespace core {

// Asks the user, removes what the installation made, and tells the outcome. The settings and the user's own files stay.
// The program's files go from the registered installation folder, whichever copy of the program runs this; without one,
// no file goes. After a failure the executable and the uninstall entry are still there for another try. Needs the
// toolkit running (`platform::forms::run`).
void uninstall_application();

}  // namespace core
