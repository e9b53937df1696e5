#pragma once

namespace core {

// Leads the user through the installation, or through the request for administrator rights. The program ends when this
// returns. Needs the toolkit running (`platform::forms::run`).
void main_installer();

}  // namespace core
