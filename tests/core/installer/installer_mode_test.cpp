#include "core/installer/installer_mode.h"

#include "tests/core/installer/installer_machine.h"

namespace core {
namespace {

TEST(InstallerMode, OnlyTheExactSwitchesTurnItOff) {
    const struct {
        const char* variable;
        std::optional<std::string> marker;
        bool installer;
    } cases[] = {
        {nullptr, {}, true},
        {"NORMAL", {}, false},
        {"normal", {}, true},
        {" NORMAL", {}, true},
        {"other", "# 設定\r\nINSTALLER_MODE=False\r\nmore", false},
        {nullptr, "INSTALLER_MODE=false", true},
        {nullptr, "INSTALLER_MODE=False \xff", true},
        {nullptr, "", true},
    };
    for (const auto& row : cases) {
        simulated::InstallerMachine machine;
        if (row.variable != nullptr) {
            machine.environment["ZENTRAVA_RUZOREVIR_MODE"] = row.variable;
        }
        if (row.marker) {
            simulated::put_file(machine.root / "Downloads" / "ruzorevir_config.txt", *row.marker);
        }
        EXPECT_EQ(is_installer_mode(), row.installer) << "row " << &row - cases;
    }
}

TEST(InstallerMode, AnUnreadableMarkerIsNoneAndOnlyTheShippedFileInstalls) {
    simulated::InstallerMachine machine;
    platform::create_folders(_install_config_path());
    EXPECT_TRUE(is_installer_mode());

    machine.packaged = false;
    EXPECT_FALSE(is_installer_mode());
}

}  // namespace
}  // namespace core
