#pragma once

namespace core {

// The desktop program, from its start until the user closes its window. In installer mode it runs the installer
// instead, and without administrator rights it only asks for an elevated copy of itself. The process ends when this
// returns. Needs the toolkit running (`platform::forms::run`).
void main();

}  // namespace core
