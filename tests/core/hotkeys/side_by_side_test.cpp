// Hot swaps on the listener's thread while the window's thread goes on. This test is at its strictest under
// ThreadSanitizer.

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "core/hotkeys/listener.h"
#include "core/hotkeys/selected_adapter.h"
#include "core/profiles/reset.h"
#include "core/status/status_report.h"
#include "tests/simulated/machine_test.h"

namespace core {
namespace {

using namespace simulated;
using namespace testing;

class SwapBesideTheWindow : public MachineTest {
protected:
    ~SwapBesideTheWindow() override { stop_hotkey_listener(); }

    void rebind(std::size_t turn) {
        HOTKEY_CONFIG = {{turn % 2 == 0 ? "profile_low_latency" : "profile_stability", "f9"}};
        update_hotkey_listener([this](const std::string&, const std::string&) { swapped_.store(true, UNORDERED); });
    }

    static void choose_adapter(std::size_t turn) {
        const auto& adapter = ADAPTERS.at(turn % ADAPTERS.size());
        select_adapter({adapter.guid, adapter.description});
    }

    // Makes `change` over and over, from the key press until the swap has reported.
    void swap_during(const std::function<void(std::size_t turn)>& change) {
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        swapped_.store(false, UNORDERED);
        machine.keyboard.press("f9");
        for (std::size_t turn = 0; !swapped_.load(UNORDERED); ++turn) {
            ASSERT_LT(std::chrono::steady_clock::now(), give_up);
            change(turn);
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    }

private:
    // A flag that ordered the two threads would hide their races from the sanitizer.
    static constexpr auto UNORDERED = std::memory_order_relaxed;

    std::atomic<bool> swapped_ = false;
};

TEST_F(SwapBesideTheWindow, FinishesOnTheAdapterThatItAnnouncedWhateverTheUserDoes) {
    const std::array<std::function<void(std::size_t)>, 4> changes{
        choose_adapter,
        [this](std::size_t turn) { rebind(turn); },
        [](std::size_t turn) {
            APP_LANG = LANGUAGES.at(turn % LANGUAGES.size()).language;
            std::ignore = update_status(ETHERNET.description, ETHERNET.guid);
        },
        [](std::size_t /*turn*/) { std::ignore = _apply_settings(api_reset_operations(ETHERNET.guid)); },
    };
    choose_adapter(0);
    rebind(0);

    for (std::size_t round = 0; round < 5 * changes.size(); ++round) {
        ASSERT_NO_FATAL_FAILURE(swap_during(changes.at(round % changes.size())));

        const auto printed = machine.printed.take();
        const auto commands = machine.commands.take();
        EXPECT_THAT(printed, Contains("[熱切換] 網路狀態刷新完成。").Times(1));
        for (const auto& adapter : ADAPTERS) {
            EXPECT_EQ(Value(printed, Contains(HasSubstr(adapter.description))),
                      Value(commands, Contains(std::string("ipconfig /renew ") + adapter.alias)))
                << adapter.alias;
        }
    }
}

}  // namespace
}  // namespace core
