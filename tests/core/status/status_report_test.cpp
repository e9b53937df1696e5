#include "core/status/status_report.h"

#include "core/operations/registry_paths.h"
#include "core/startup/user_settings.h"
#include "platform/text.h"
#include "tests/simulated/machine_test.h"

namespace core {
namespace {

using simulated::ETHERNET;
using testing::Contains;
using testing::IsSupersetOf;

class StatusReport : public simulated::MachineTest {
protected:
    StatusReport() { APP_LANG = Language::en_us; }

    static std::vector<std::string> lines(const std::string& guid = ETHERNET.guid) {
        return platform::split(update_status("", guid), '\n');
    }
};

TEST_F(StatusReport, ShowsWhatIsInForce) {
    _save_user_settings({{"active_profile", "-PROFILE_KB_DELAY-"}});
    machine.registry.set(tcpip_interface_path(ETHERNET.guid), "TcpNoDelay", 1U);
    machine.registry.set(tcpip_interface_path(ETHERNET.guid), "TcpAckFrequency", 13U);
    machine.registry.set(TCPIP_PARAMETERS, "TcpDelAckTicks", 6U);
    machine.registry.set(TCPIP_PARAMETERS, "TcpMaxDupAcks", 1U);
    machine.registry.set(TCPIP_PARAMETERS, "InitialRto", 600U);
    machine.registry.set(TCPIP_PARAMETERS, "TcpMaxDataRetransmissions", 3U);
    machine.registry.set(TCPIP_PARAMETERS, "SackOpts", 0U);
    machine.answer("netsh interface tcp show global",
                   {0,
                    "Receive-Side Scaling State : enabled\nAuto-Tuning Level : restricted\nCongestion Provider : ctcp\n"
                    "ECN Capability : enabled\nReceive Segment Coalescing State : disabled\n"});

    EXPECT_EQ(update_status(ETHERNET.description, ETHERNET.guid),
              "Current Profile: " + t(Language::en_us, "app.profiles.kb_delay") + R"(
========================================
Current Settings Status:
----------------------------------------
[TCP 核心]
  - Nagle (TcpNoDelay): Disabled
  - Ack Frequency: 13
  - Delayed Ack Ticks: 6
  - Auto-Tuning: restricted
  - ECN: Enabled
  - Congestion Control: CTCP
----------------------------------------
[重傳 & 穩定性]
  - Initial RTO: 600 ms
  - Max Data Retransmissions: 3
  - SACK: Disabled
  - Fast Retransmit (DupAcks): 1
----------------------------------------
[網卡 & 系統]
  - RSC: Disabled
  - RSS: Enabled)");
}

TEST_F(StatusReport, WhatCannotBeReadShowsWindowsDefaults) {
    machine.registry.deny("", simulated::Deny::everything);

    for (const auto* guid : {ETHERNET.guid, "", R"(..\..)"}) {
        EXPECT_THAT(
            lines(guid),
            IsSupersetOf({"Current Profile: None (or Custom Settings)", "  - Nagle (TcpNoDelay): Enabled",
                          "  - Ack Frequency: 2", "  - Delayed Ack Ticks: 2", "  - Initial RTO: 3000 ms",
                          "  - Max Data Retransmissions: 5", "  - SACK: Enabled", "  - Fast Retransmit (DupAcks): 2"}));
    }
}

TEST_F(StatusReport, OddValuesAreShownAsTheyCount) {
    _save_user_settings({{"active_profile", 7}});
    machine.registry.set(TCPIP_PARAMETERS, "InitialRto", 0U);
    machine.registry.set(TCPIP_PARAMETERS, "SackOpts", "1");
    machine.registry.set(TCPIP_PARAMETERS, "TcpDelAckTicks", "{many}");

    EXPECT_THAT(lines(), IsSupersetOf({"Current Profile: None (or Custom Settings)", "  - Initial RTO: 3000 ms",
                                       "  - SACK: Disabled", "  - Delayed Ack Ticks: {many}"}));
}

TEST_F(StatusReport, WithoutAnAnswerFromNetshItsSettingsAreUnknown) {
    const auto unknown = IsSupersetOf({"  - Auto-Tuning: Unknown", "  - ECN: Unknown",
                                       "  - Congestion Control: UNKNOWN", "  - RSC: Unknown", "  - RSS: Unknown"});

    machine.answer("netsh", {1, "ECN Capability : enabled"});
    EXPECT_THAT(lines(), unknown);

    machine.fail_to_start("netsh");
    EXPECT_THAT(lines(), unknown);

    APP_LANG = Language::zh_tw;
    EXPECT_THAT(lines(), Contains("  - Congestion Control: 未知"));
}

TEST_F(StatusReport, AnyOtherFailureTakesThePlaceOfTheReport) {
    machine.intercept_tool = [](const std::string&) -> platform::ToolResult { throw simulated::access_denied_error(); };

    EXPECT_THAT(lines(), testing::ElementsAre("A fatal error occurred while reading status:",
                                              testing::EndsWith(simulated::ACCESS_DENIED)));
}

}  // namespace
}  // namespace core
