#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "core/installer/installer_mode.h"
#include "core/main_window/program_entry.h"
#include "core/startup/user_settings.h"
#include "platform/text.h"
#include "tests/simulated/machine_test.h"

namespace simulated {

// An English machine on which the program is installed. A test scripts the user, and then calls `run`.
struct Desktop : StartedMachine {
    Desktop() {
        environment[core::MODE_VARIABLE] = core::NORMAL_MODE;
        locale = "en_US";
    }

    static void run() { EXPECT_EQ(core::program_entry(), 0); }

    // What the settings file holds under that key; null if nothing.
    static core::Json saved(const std::string& key) { return core::_load_user_settings().value(key, core::Json()); }

    // Of the main window that opened first.
    [[nodiscard]] std::string status_pane() const { return user.window(0).values.text("-OUTPUT-"); }

    // The texts of each popup so far, one below the other.
    [[nodiscard]] std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const auto& popup : popups.all()) {
            texts.push_back(platform::join(popup.texts, "\n"));
        }
        return texts;
    }

    // All that a tweak can change for good, in one map that compares and prints well.
    [[nodiscard]] Settings tuning() const {
        auto state = tools.netsh_settings();
        for (const auto& [name, value] : registry.snapshot()) {
            state[name] = testing::PrintToString(value);
        }
        for (const auto& [guid, adapter] : tools.adapters) {
            state[guid] = testing::PrintToString(
                std::tuple(adapter.rss, adapter.rsc, adapter.power_management, adapter.advanced));
        }
        return state;
    }
};

class DesktopTest : public testing::Test {
protected:
    Desktop desktop;
    User& user = desktop.user;
};

}  // namespace simulated
