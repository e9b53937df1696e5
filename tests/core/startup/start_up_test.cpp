#include "core/startup/start_up.h"

#include "core/startup/elevation.h"
#include "platform/files.h"
#include "tests/simulated/machine_test.h"

namespace core {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using StartUp = simulated::MachineTest;

TEST_F(StartUp, TakesTheFoldersFromTheShellAndTheEnvironmentAndCreatesNone) {
    EXPECT_EQ(INSTALL_DIR, machine.root / "Program Files" / "ZentravaRuzorevir");
    EXPECT_EQ(DESKTOP_DIR, machine.root / "Desktop");
    EXPECT_EQ(START_MENU_DIR, machine.root / "Programs" / "Zentrava Ruzorevir");
    EXPECT_EQ(SETTINGS_FILE, machine.root / "AppData" / "ZentravaRuzorevir" / "user_settings.json");
    EXPECT_FALSE(fs::exists(SETTINGS_DIR));
    EXPECT_THAT(machine.printed.all(), IsEmpty());
}

TEST_F(StartUp, FallsBackWhereNeitherAnswers) {
    machine.special_folders.clear();
    machine.environment = {{"PUBLIC", "public"}};

    start_up();

    EXPECT_EQ(INSTALL_DIR, fs::path(R"(C:\Program Files)") / "ZentravaRuzorevir");
    EXPECT_EQ(DESKTOP_DIR, fs::path("public") / "Desktop");
    EXPECT_EQ(START_MENU_DIR,
              fs::path(R"(C:\ProgramData)") / R"(Microsoft\Windows\Start Menu\Programs)" / "Zentrava Ruzorevir");
    EXPECT_EQ(SETTINGS_DIR, fs::current_path() / "ZentravaRuzorevir");
    EXPECT_THAT(machine.printed.all(), ElementsAre("Warning: SHGetFolderPathW failed for Desktop, using fallback.",
                                                   "Warning: SHGetFolderPathW failed for Start Menu, using fallback."));
}

TEST_F(StartUp, LoadsThePrivateFontOnlyWhenItIsThere) {
    EXPECT_THAT(machine.fonts, IsEmpty());

    const auto font = machine.executable.parent_path() / "fonts" / "Gen-Jyuu-Gothic-P-Heavy-2.ttf";
    platform::create_folders(font.parent_path());
    platform::write_file(font, "");
    start_up();

    EXPECT_THAT(machine.fonts, ElementsAre(font));
}

TEST_F(StartUp, OnlyAFailedElevationRequestIsShown) {
    EXPECT_EQ(run_as_admin(), Elevation::held);
    EXPECT_EQ(machine.elevation_requests, 0);

    machine.admin = 0;
    EXPECT_EQ(run_as_admin(), Elevation::requested);
    EXPECT_THAT(machine.popups.all(), IsEmpty());

    machine.elevation_fails = true;
    EXPECT_EQ(run_as_admin(), Elevation::failed);
    EXPECT_THAT(machine.popups.all().at(0).texts, ElementsAre("權限不足", testing::HasSubstr(simulated::NOT_FOUND)));
}

}  // namespace
}  // namespace core
