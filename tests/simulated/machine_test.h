#pragma once

#include <ostream>
#include <tuple>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/hotkeys/listener.h"
#include "core/hotkeys/selected_adapter.h"
#include "core/operations/setter_result.h"
#include "core/startup/language.h"
#include "core/startup/start_up.h"
#include "core/system_tweaks/timer_resolution.h"
#include "tests/simulated/machine.h"

namespace core {

inline void PrintTo(const setter_result& result, std::ostream* out) {
    *out << (result.success ? "success: " : "failure: ") << result.msg;
}

}  // namespace core

namespace simulated {

// An untouched machine on which the program has just started. A table of cases makes one for each row.
struct StartedMachine : Machine {
    StartedMachine() {
        core::APP_LANG = core::DEFAULT_LANGUAGE;
        core::start_up();
    }

    // All this ends with a real program's process, but this one goes on to the next test.
    ~StartedMachine() {
        core::stop_hotkey_listener();
        core::KEYBOARD_AVAILABLE = true;
        core::HOTKEY_CONFIG.clear();
        core::select_adapter({});
        std::ignore = core::set_timer_resolution(false);
    }
};

class MachineTest : public testing::Test {
protected:
    StartedMachine machine;
};

}  // namespace simulated
