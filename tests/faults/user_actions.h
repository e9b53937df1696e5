#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/core/main_window/desktop.h"

// All that a user can ask of the two programs.
namespace simulated {

// What an action has put before its user.
struct Seen {
    std::string text;    // popups and status pane, or the API's answer, or the lines of a hot swap
    std::string alerts;  // the part that cannot scroll out of sight
};

struct UserAction {
    // Called when the preparations are over and the action proper begins.
    using Begin = std::function<void()>;

    std::string name;
    std::function<Seen(Desktop&, const Begin&)> perform;
    bool kicks = false;
    std::string button;  // of the main window, if the action is a press of one
};

inline void PrintTo(const UserAction& action, std::ostream* out) {
    *out << action.name;
}

// Each is done with the game running and, where there is the choice, with auto-kick on.
std::vector<UserAction> user_actions();

}  // namespace simulated
