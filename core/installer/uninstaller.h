#pragma once

namespace core {

// Asks the user, removes what the installation made, and tells the outcome. The settings and the user's own files stay,
// and the program's files go only when this executable runs from the registered folder. After a failure the executable
// and the uninstall entry are still there for another try. Needs the toolkit running (`platform::forms::run`).
void uninstall_application();

}  // namespace core
