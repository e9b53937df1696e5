#include <stdexcept>

#include "core/operations/operation.h"
#include "core/operations/powershell.h"
#include "core/operations/registry_paths.h"
#include "core/operations/registry_values.h"
#include "core/operations/tool_output.h"
#include "platform/console.h"
#include "tests/core/setter_cases.h"
#include "tests/simulated/machine_test.h"

namespace core {
namespace {

using testing::ElementsAre;
using Operations = simulated::MachineTest;

setter_result report(bool success, const std::string& msg) {
    platform::print_line(msg);
    return {success, msg};
}

setter_result raise() {
    throw std::runtime_error("raised");
}

TEST_F(Operations, EveryStepRunsInOrderAndEachFailureGivesOneLine) {
    const operations steps{
        step("first", report, true, "fine"), step("second", report, false, "refused"), step("third", raise),
        step("fourth", report, false, ""),   step("first", report, true, "again"),
    };

    EXPECT_THAT(_apply_settings(steps), ElementsAre("second: refused", "third: raised", "fourth: "));
    EXPECT_THAT(machine.printed.all(), ElementsAre("fine", "refused", "", "again"));
}

TEST_F(Operations, NoKindOfSingleQuoteEndsAPowerShellLiteral) {
    EXPECT_EQ(powershell_literal("乙太網路 $x `\""), "'乙太網路 $x `\"'");
    EXPECT_EQ(powershell_literal("a'b‘c’d‚e‛"), "'a''b‘‘c’’d‚‚e‛‛'");
    EXPECT_EQ(powershell_double_quoted("`$x \"a\" “b”"), "\"```$x `\"a`\" `“b`”\"");
}

TEST_F(Operations, NothingEndsOrExpandsInADoubleQuotedPowerShellString) {
    EXPECT_EQ(powershell_double_quoted("a`$(b)\"c“d”e„'"), "\"a```$(b)`\"c`“d`”e`„'\"");
}

TEST_F(Operations, AGuidCannotLeadToAnotherKey) {
    using namespace std::string_view_literals;
    for (const auto guid : {""sv, R"({A}\..)"sv, "\0{A}"sv}) {
        EXPECT_THROW(tcpip_interface_path(guid), platform::Error);
        EXPECT_THROW(netbt_interface_path(guid), platform::Error);
    }
    EXPECT_TRUE(machine.registry.has_key(tcpip_interface_path(simulated::ETHERNET.guid)));
    EXPECT_TRUE(machine.registry.has_key(netbt_interface_path(simulated::ETHERNET.guid)));
}

setter_result set_group(bool enable) {
    return guarded("failed: ", [&] {
        write_or_delete_values(platform::open_for_writing(AFD_PARAMETERS), enable, {{"Number", 0}, {"Text", "1"}});
        return "done";
    });
}

TEST_F(Operations, AGroupKeepsItsValueTypesAndIsDeletedPastAMissingValue) {
    using simulated::call, simulated::DELETED;
    const simulated::SetterCases rows{
        {call(set_group, true), "done", {{AFD_PARAMETERS, {{"Number", 0}, {"Text", "1"}}}}},
        {call(set_group, false), "done", {{AFD_PARAMETERS, {{"Number", DELETED}, {"Text", DELETED}}}}},
    };
    simulated::check_setter("failed: ", rows);
}

TEST_F(Operations, AFailedToolsReasonComesFromWhicheverStreamHoldsIt) {
    EXPECT_EQ(failure_detail({1, "output", "  first\nsecond\n"}, "unknown"), "first\nsecond");
    EXPECT_EQ(failure_detail({1, "\n \n reason \nUsage: ...\n", "\n"}, "unknown"), "reason");
    EXPECT_EQ(failure_detail({1, " \n", ""}, "unknown"), "unknown");
}

}  // namespace
}  // namespace core
