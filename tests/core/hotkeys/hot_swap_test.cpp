#include "core/hotkeys/hot_swap.h"

#include <stdexcept>

#include "core/hotkeys/selected_adapter.h"
#include "core/profiles/fixed_profiles.h"
#include "platform/files.h"
#include "tests/simulated/machine_test.h"

namespace core {
namespace {

using namespace simulated;
using namespace testing;

class HotSwap : public MachineTest {
protected:
    HotSwap() { select_adapter({ETHERNET.guid, ETHERNET.description}); }

    void swap(const std::string& action_id) {
        execute_hot_swap(action_id,
                         [this](const std::string& key, const std::string& value) { posted.push_back(key + value); });
    }

    std::vector<std::string> posted;
};

TEST(HotSwapActions, EachLeavesTheRegistryAsItsProfileDoes) {
    const std::vector<std::pair<std::string, operations (*)(const std::string&)>> actions{
        {"profile_recommended", apply_profile_recommended},
        {"profile_low_latency", apply_profile_extreme_low_latency},
        {"profile_stability", apply_profile_maximum_stability},
        {"profile_kb_delay", apply_profile_maximize_kb},
    };
    for (const auto& [action_id, producer] : actions) {
        RegistryValues expected;
        {
            const StartedMachine reference;
            EXPECT_THAT(_apply_settings(producer(WIRELESS.guid)), IsEmpty());
            expected = reference.registry.snapshot();
        }
        const StartedMachine machine;
        select_adapter({WIRELESS.guid, WIRELESS.description});
        execute_hot_swap(action_id, {});
        EXPECT_EQ(machine.registry.snapshot(), expected) << action_id;
    }
}

TEST_F(HotSwap, RefreshesWithoutAKickReportsAndSavesNothing) {
    swap("profile_stability");

    EXPECT_THAT(
        machine.printed.all(),
        ElementsAre("\n[熱切換觸發] 正在為網卡 [Example Gigabit Ethernet Controller] 套用 Profile: stability...",
                    "[熱切換] 成功套用 Profile: stability。效果應已生效。", "[熱切換] 正在刷新網路狀態以套用變更...",
                    "[熱切換] 網路狀態刷新完成。"));
    EXPECT_THAT(posted, ElementsAre("-HOTKEY_APPLIED-"));
    EXPECT_THAT(machine.commands.all(),
                AllOf(Contains("ipconfig /flushdns"), Each(Not(HasSubstr("NetTCPConnection")))));
    EXPECT_FALSE(platform::path_exists(SETTINGS_FILE));
}

TEST_F(HotSwap, StaysWithItsAdapterWhenTheUserPicksAnother) {
    machine.before_registry_call = [](const RegistryCall&) { select_adapter({WIRELESS.guid, WIRELESS.description}); };
    swap("profile_recommended");

    EXPECT_THAT(machine.commands.all(), Contains("ipconfig /renew Ethernet"));
    EXPECT_THAT(machine.commands.all(), Each(Not(AnyOf(HasSubstr(WIRELESS.guid), HasSubstr(WIRELESS.alias)))));
}

TEST_F(HotSwap, DoesNothingForAnUnknownActionOrWithoutAnAdapter) {
    swap("profile_Stability");
    select_adapter({});
    swap("profile_stability");

    EXPECT_THAT(machine.printed.all(),
                ElementsAre(EndsWith("Profile: Stability..."), "[熱切換] 失敗：找不到對應的操作 'profile_Stability'。",
                            "[熱切換] 失敗：尚未在主程式中選擇網路卡。"));
    EXPECT_THAT(machine.registry_calls.all(), IsEmpty());
    EXPECT_THAT(machine.commands.all(), IsEmpty());
    EXPECT_THAT(posted, IsEmpty());
}

TEST_F(HotSwap, ListsFailedStepsAndStillRefreshes) {
    machine.registry.deny("");
    swap("profile_kb_delay");

    EXPECT_THAT(machine.printed.all(),
                AllOf(Contains(StartsWith("[熱切換] 完成，但有錯誤：\n切換失敗 (")), Each(Not(HasSubstr("成功套用")))));
    EXPECT_THAT(posted, SizeIs(1));
}

TEST_F(HotSwap, PostsNothingWhenTheRefreshFails) {
    machine.before_registry_call = [](const RegistryCall&) { throw std::runtime_error("unforeseen"); };
    swap("profile_kb_delay");

    EXPECT_THAT(machine.printed.all().back(), StartsWith("[熱切換] 網路狀態刷新時發生錯誤: "));
    EXPECT_THAT(posted, IsEmpty());
}

TEST(HotSwapRunner, TellsAnErrorFromAFailureAndGoesOn) {
    EXPECT_THAT(_apply_profile_hotswap({{[]() -> setter_result { throw std::runtime_error("Y"); }, "a"},
                                        {[] {
                                             return setter_result{true, "fine"};
                                         },
                                         "b"},
                                        {[] {
                                             return setter_result{false, "X"};
                                         },
                                         "c"}}),
                ElementsAre("切換異常 (a): Y", "切換失敗 (c): X"));
}

}  // namespace
}  // namespace core
