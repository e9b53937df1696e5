#include "core/profiles/fixed_profiles.h"

#include "tests/core/profiles/tuned_machine.h"

namespace core {
namespace {

using namespace simulated;
using FixedProfiles = MachineTest;

TEST_F(FixedProfiles, EachLeavesItsOwnSettings) {
    struct Case {
        Profile profile;
        int no_delay, ack_frequency, ticks, rto;
        const char *offload, *buffers;
    };
    for (const auto& row : std::vector<Case>{
             {Profile::recommended, 1, 1, 5, -1, "0", "1024"},
             {Profile::low_latency, 1, 1, 0, 700, "0", "512"},
             {Profile::stability, 0, 2, 4, 1200, "1", "4096"},
             {Profile::kb_delay, 0, 2, 10, 900, "1", "4096"},
         }) {
        SCOPED_TRACE(catalog_entry(row.profile).key);
        StartedMachine fresh;
        const auto& game = fresh.tools.start_process("javaw");
        EXPECT_THAT(_apply_settings(profile_operations(row.profile, GUID)), testing::IsEmpty());

        EXPECT_EQ(interface_value("TcpNoDelay"), row.no_delay);
        EXPECT_EQ(interface_value("TcpAckFrequency"), row.ack_frequency);
        EXPECT_EQ(tcpip_value("TcpDelAckTicks"), row.ticks);
        EXPECT_EQ(tcpip_value("InitialRto"), row.rto);
        EXPECT_EQ(driver_value("*LsoV2IPv4"), row.offload);
        EXPECT_EQ(driver_value("*ReceiveBuffers"), row.buffers);
        EXPECT_EQ(game.priority, "High");
    }
}

TEST_F(FixedProfiles, TheCatalogLeadsBackToEachProfileAndToItsTexts) {
    for (const auto& entry : PROFILE_CATALOG) {
        SCOPED_TRACE(entry.key);
        EXPECT_EQ(&catalog_entry(entry.profile), &entry);
        EXPECT_EQ(profile_from_key(entry.key), entry.profile);
        EXPECT_EQ(profile_from_action_id(entry.action_id), entry.profile);
        for (const auto key : {entry.name_text_key, entry.question_text_key, entry.action_text_key}) {
            EXPECT_NE(t(APP_LANG, key), key);
        }

        auto settings = user_settings::object();
        record_active_profile(settings, entry.button_key);
        EXPECT_EQ(active_profile(settings), entry.profile);
    }
}

TEST_F(FixedProfiles, NoOtherSettingNamesAProfile) {
    for (const auto* stored : {"{}", R"({"active_profile": "custom"})", R"({"active_profile": 1})"}) {
        EXPECT_EQ(active_profile(parse_json(stored)), std::nullopt) << stored;
    }
}

}  // namespace
}  // namespace core
