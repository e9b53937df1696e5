#include "enhancements/mtu.h"

#include "tests/simulated/machine_test.h"

namespace enhancements {
namespace {

using core::setter_result;
using simulated::Echo;
using simulated::ToolLanguage;
using simulated::WIRELESS;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using Mtu = simulated::MachineTest;

constexpr const char* TARGET_LINE = "目標: 127.0.0.1 -> 127.0.0.1";

TEST_F(Mtu, TheSearchHalvesItsWayToThePathMtu) {
    machine.tools.path_mtu = 1492;
    std::vector<std::string> probes;
    for (const int size : {1010, 1241, 1357, 1415, 1444, 1458, 1465, 1461, 1463, 1464}) {
        probes.push_back(fmt::format("ping -f -l {} -n 1 -w 2000 127.0.0.1", size));
    }

    EXPECT_THAT(auto_detect_optimal_mtu("localhost").logs,
                ElementsAre("目標: localhost -> 127.0.0.1", "最佳 MTU: 1492"));
    EXPECT_EQ(machine.commands.take(), probes);

    machine.tools.language = ToolLanguage::traditional_chinese;
    for (const int path_mtu : {576, 577, 1499, 1500}) {
        machine.tools.path_mtu = path_mtu;
        EXPECT_EQ(auto_detect_optimal_mtu().optimal_mtu, path_mtu);
    }
}

TEST_F(Mtu, AProbeThatFailsOrMentionsFragmentsIsTooLarge) {
    machine.fail_to_start("-l 1472");
    machine.answer("-l 1471", {0, "Reply from 127.0.0.1: TTL=57\n", "Fragmented"});
    EXPECT_EQ(auto_detect_optimal_mtu().optimal_mtu, 1498);
}

TEST_F(Mtu, WithoutAnEchoReplyNothingIsFoundAndNothingIsSet) {
    for (const auto language : {ToolLanguage::english, ToolLanguage::traditional_chinese}) {
        for (const auto echo : {Echo::timeout, Echo::unreachable}) {
            machine.tools.language = language;
            machine.tools.echo = echo;
            EXPECT_EQ(auto_detect_optimal_mtu().optimal_mtu, std::nullopt);
            EXPECT_THAT(_apply_mtu(WIRELESS.guid), ElementsAre(TARGET_LINE, HasSubstr("未回應")));
            EXPECT_EQ(machine.tools.adapter(WIRELESS).mtu, 1500);
        }
    }
}

TEST_F(Mtu, AHostThatDoesNotResolveIsNotProbed) {
    machine.environment["ZO_GAME_HOST"] = "nowhere.invalid";
    EXPECT_THAT(_apply_mtu(WIRELESS.guid), ElementsAre(StartsWith("無法解析主機 nowhere.invalid: ")));
    EXPECT_THAT(machine.commands.all(), IsEmpty());
}

TEST_F(Mtu, TheProfileStepSetsOnlyAnMtuBelowEthernets) {
    machine.tools.path_mtu = 1400;
    EXPECT_THAT(_apply_mtu(WIRELESS.guid), ElementsAre(TARGET_LINE, "最佳 MTU: 1400", "MTU=1400"));

    machine.tools.path_mtu = 9000;
    EXPECT_THAT(_apply_mtu(WIRELESS.guid), ElementsAre(TARGET_LINE, "最佳 MTU: 1500", "MTU=1500 (最佳)"));
    EXPECT_EQ(machine.tools.adapter(WIRELESS).mtu, 1400);
}

TEST_F(Mtu, TheSetterClampsAndSaysWhyItFailed) {
    for (const auto& [wanted, set] : {std::pair{400, 576}, {1600, 1500}}) {
        EXPECT_EQ(set_interface_mtu(WIRELESS.guid, wanted), (setter_result{true, fmt::format("MTU={}", set)}));
        EXPECT_EQ(machine.tools.adapter(WIRELESS).mtu, set);
    }

    EXPECT_EQ(set_interface_mtu("", 1400), (setter_result{false, "無法取得介面別名，MTU 跳過。"}));
    machine.tools.netsh_needs_elevation = true;
    EXPECT_EQ(
        set_interface_mtu(WIRELESS.guid, 1400),
        (setter_result{false, "MTU 設定失敗: The requested operation requires elevation (Run as administrator)."}));
    machine.fail_to_start("netsh");
    EXPECT_EQ(set_interface_mtu(WIRELESS.guid, 1400),
              (setter_result{false, std::string("MTU 失敗: ") + simulated::NOT_FOUND}));
}

}  // namespace
}  // namespace enhancements
