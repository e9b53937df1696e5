#include "core/adapters/discovery.h"

#include "core/adapters/connection_name.h"
#include "tests/simulated/machine_test.h"

namespace core {
namespace {

using simulated::ADAPTER_CLASS;
using simulated::ETHERNET;
using simulated::WIRELESS;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Discovery : public simulated::MachineTest {
protected:
    std::string add_driver(const std::string& number, const platform::RegistryValue& description,
                           const platform::RegistryValue& guid) {
        auto key = std::string(ADAPTER_CLASS) + "\\" + number;
        machine.registry.set(key, "DriverDesc", description);
        machine.registry.set(key, "NetCfgInstanceId", guid);
        return key;
    }
};

TEST_F(Discovery, ListsEachUsableDescriptionOnceInTheRegistrysOrder) {
    machine.registry.deny(add_driver("0000", "Unreadable", "{0}"), simulated::Deny::everything);
    add_driver("0003", "@oem.inf,%name%", "{3}");
    add_driver("0004", 4U, "{4}");
    machine.registry.erase(add_driver("0005", "No GUID", "{5}"), "NetCfgInstanceId");
    add_driver("0006", "A @ home", "{6}");
    add_driver("0007", ETHERNET.description, "{7}");

    EXPECT_EQ(find_network_interfaces(),
              (interfaces{{ETHERNET.description, "{7}"}, {WIRELESS.description, WIRELESS.guid}, {"A @ home", "{6}"}}));
    EXPECT_THAT(machine.popups.all(), IsEmpty());
}

TEST_F(Discovery, TellsTheUserWhenTheAdaptersCannotBeListed) {
    machine.registry.deny(ADAPTER_CLASS, simulated::Deny::everything);

    EXPECT_THAT(find_network_interfaces(), IsEmpty());
    const auto popups = machine.popups.all();
    ASSERT_EQ(popups.size(), 1U);
    EXPECT_EQ(popups[0].kind, simulated::Popup::Kind::scrolled);
    EXPECT_THAT(popups[0].texts, ElementsAre("錯誤", "無法讀取網路介面卡資訊。\n錯誤: Access is denied."));
}

TEST_F(Discovery, FindsTheFirstDriverKeyWithExactlyThatGuidInEitherCase) {
    machine.registry.deny(ETHERNET.driver_key, simulated::Deny::everything);
    add_driver("0003", "Twin", WIRELESS.guid);
    add_driver("0004", "Half installed", "");

    EXPECT_EQ(find_driver_key("{22222222-bbbb-4bbb-8bbb-222222222222}"), WIRELESS.driver_key);
    for (const auto* guid : {"", "22222222-BBBB-4BBB-8BBB-222222222222", " {22222222-BBBB-4BBB-8BBB-222222222222}"}) {
        EXPECT_EQ(find_driver_key(guid), std::nullopt) << guid;
    }
}

TEST(ConnectionName, ComesFromPowerShellThenWmicThenTheFallback) {
    struct Case {
        platform::ToolResult powershell;
        platform::ToolResult wmic;
        std::string expected;
    };
    const platform::ToolResult listed{0, "\n\nNetConnectionID=乙太網路 2 \n\nNetConnectionID=Other\n"};
    for (const auto& row : std::vector<Case>{
             {{0, "\nWi-Fi 2 \nWARNING: slow\n"}, listed, "Wi-Fi 2"},
             {{0, " \n"}, listed, "乙太網路 2"},
             {{1, "Get-NetAdapter failed"}, listed, "乙太網路 2"},
             {{}, {0, "NetConnectionID=\nName=Other"}, ""},
             {{}, {0, "No Instance(s) Available."}, "fallback"},
             {{}, {1, listed.out}, "fallback"},
         }) {
        simulated::StartedMachine machine;
        machine.answer("powershell", row.powershell);
        machine.answer("wmic", row.wmic);
        EXPECT_EQ(get_interface_alias_by_guid(ETHERNET.guid, "fallback"), row.expected);
    }
}

TEST(ConnectionName, AGuidStaysInsideItsQuotesAndMissingToolsAreNoError) {
    simulated::StartedMachine machine;
    machine.fail_to_start("");

    EXPECT_EQ(get_interface_alias_by_guid(R"({{a'b\c}})", "fallback"), "fallback");
    EXPECT_THAT(machine.commands.take(),
                ElementsAre(R"(powershell -NoProfile -Command (Get-NetAdapter | Where-Object { $_.InterfaceGuid -eq )"
                            R"('a''b\c' -or $_.InterfaceGuid -eq '{a''b\c}' } | Select-Object -First 1 )"
                            R"(-ExpandProperty Name))",
                            R"(wmic nic where GUID='a\'b\\c' get NetConnectionID /value)"));

    EXPECT_EQ(get_interface_alias_by_guid("{}"), "");
    EXPECT_THAT(machine.commands.all().back(), HasSubstr("GUID='' "));
}

}  // namespace
}  // namespace core
