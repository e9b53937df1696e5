#pragma once

#include <string>

// The adapter that is chosen in the main window. The window's thread writes it, and the hot swap reads it on another.
namespace core {

struct SelectedAdapter {
    std::string guid;  // empty until one is chosen
    std::string name;
};

void select_adapter(SelectedAdapter adapter);

// The GUID and the name always belong together.
SelectedAdapter selected_adapter();

}  // namespace core
