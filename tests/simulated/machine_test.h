#pragma once

#include <ostream>
#include <tuple>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

    // The timer tweak ends with a real program's process, but this one goes on to the next test.
    ~StartedMachine() { std::ignore = core::set_timer_resolution(false); }
};

class MachineTest : public testing::Test {
protected:
    StartedMachine machine;
};

}  // namespace simulated
