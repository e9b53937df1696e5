#pragma once

#include <wx/toplevel.h>

// Where a window goes and how large it is. It never leaves the work area; what does not fit scrolls.
namespace platform::forms {

// Gives a new window the size that `content` asks for, in the middle of its owner or else of the screen.
void place(wxTopLevelWindow& frame, wxWindow& content);

// Widens or heightens a window whose content has outgrown it.
void grow_to_fit(wxTopLevelWindow& frame, wxWindow& content);

// A window that is built again under the same title comes back where the user left it.
void remember_place(const wxTopLevelWindow& frame);
void restore_place(wxTopLevelWindow& frame);

}  // namespace platform::forms
