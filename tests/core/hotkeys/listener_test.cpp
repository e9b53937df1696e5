#include "core/hotkeys/listener.h"

#include <future>

#include "core/hotkeys/selected_adapter.h"
#include "core/startup/user_settings.h"
#include "tests/simulated/machine_test.h"

namespace core {
namespace {

using namespace simulated;
using namespace testing;

using Listener = MachineTest;

TEST_F(Listener, LoadsTheStoredTableInOrderIfItIsAMapOfTexts) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"hotkeys":{"z":"f9","a":""}})", R"({"z":"f9","a":""})"},
        {R"({"hotkeys":{"z":"f9","a":9}})", "{}"},
        {R"({"hotkeys":["f9"]})", "{}"},
        {R"({"hotkeys":null})", "{}"},
        {"{}", "{}"},
    };
    for (const auto& [file, table] : cases) {
        HOTKEY_CONFIG = {{"old", "f1"}};
        _save_user_settings(parse_json(file));
        load_hotkeys();
        EXPECT_EQ(dump_json(HOTKEY_CONFIG), table) << file;
        EXPECT_THAT(machine.printed.take(), Contains("遊戲中快捷鍵功能已啟用。"));
    }
}

TEST_F(Listener, IsOffWithoutTheHook) {
    machine.keyboard.available = false;
    load_hotkeys();
    HOTKEY_CONFIG = {{"profile_stability", "f9"}};
    update_hotkey_listener();

    EXPECT_THAT(machine.printed.all(), ElementsAre(StartsWith("警告：")));
    EXPECT_EQ(machine.keyboard.hook_count(), 0U);
}

TEST_F(Listener, HooksTheKeyboardOnlyForHotkeysThatItAccepts) {
    HOTKEY_CONFIG = {{"b", "f9"}, {"", "f1"}, {"c", ""}, {"d", "hyper+1"}, {"a", "f9"}};
    update_hotkey_listener();
    EXPECT_THAT(machine.printed.take(),
                ElementsAre("  - 快捷鍵已綁定: [f9] -> b", "  - 綁定快捷鍵 [hyper+1] 失敗: no key is named 'hyper'",
                            "  - 快捷鍵已綁定: [f9] -> a"));
    EXPECT_EQ(machine.keyboard.hook_count(), 1U);

    machine.keyboard.refuses_hooks = true;
    HOTKEY_CONFIG = {{"a", "f9"}};
    update_hotkey_listener();
    EXPECT_THAT(machine.printed.take(), ElementsAre("清除舊快捷鍵時發生錯誤 (可忽略): Access is denied.",
                                                    "  - 綁定快捷鍵 [f9] 失敗: Access is denied."));

    machine.keyboard.refuses_hooks = false;
    HOTKEY_CONFIG = {{"d", "hyper+1"}};
    update_hotkey_listener();
    EXPECT_EQ(machine.keyboard.hook_count(), 0U);
}

TEST_F(Listener, ARunningSwapOutlastsANewWindowAndTheStopButNoOtherStarts) {
    Journal<std::string> posted;
    select_adapter({ETHERNET.guid, ETHERNET.description});
    HOTKEY_CONFIG = {{"profile_stability", "f9"}};
    update_hotkey_listener([&](const std::string&, const std::string&) { posted.add("old window"); });

    // The swap hangs in its first registry call until the stop has begun.
    std::promise<void> started;
    std::promise<void> rebuilt;
    std::once_flag once;
    machine.before_registry_call = [&](const RegistryCall&) {
        std::call_once(once, [&] {
            started.set_value();
            rebuilt.get_future().wait();
            machine.keyboard.await_hook_count(0);
        });
    };
    machine.keyboard.press("f9");
    ASSERT_EQ(started.get_future().wait_for(std::chrono::minutes(1)), std::future_status::ready);
    update_hotkey_listener([&](const std::string&, const std::string&) { posted.add("new window"); });
    rebuilt.set_value();
    machine.keyboard.press("f9");
    stop_hotkey_listener();

    EXPECT_THAT(posted.all(), ElementsAre("new window"));
}

}  // namespace
}  // namespace core
