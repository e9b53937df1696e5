#include "core/installer/installer_windows.h"

#include "tests/core/installer/installer_machine.h"

namespace core {
namespace {

namespace fs = std::filesystem;
using simulated::Popup;
using simulated::ShownWindow;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

class InstallerWindows : public testing::Test {
protected:
    simulated::InstallerMachine machine;
    simulated::User& user = machine.user;
};

TEST_F(InstallerWindows, WithoutRightsOnlyOffersARestart) {
    machine.admin = 0;
    user.close().press("-CANCEL_PERMISSION-");
    main_installer();
    main_installer();
    EXPECT_EQ(machine.elevation_requests, 0);

    user.press("-RESTART_ADMIN-");
    main_installer();
    EXPECT_EQ(machine.elevation_requests, 1);
    EXPECT_EQ(machine.last_popup().texts.front(), "正在提升權限");
    EXPECT_EQ(machine.last_popup().wait, platform::forms::Wait::no);

    machine.elevation_fails = true;
    user.press("-RESTART_ADMIN-");
    main_installer();
    EXPECT_THAT(machine.last_popup().texts, ElementsAre("權限提升失敗", HasSubstr(simulated::NOT_FOUND)));

    ASSERT_THAT(user.windows, SizeIs(4));
    EXPECT_EQ(user.window(3).options.title, "需要管理員權限");
}

TEST_F(InstallerWindows, CancellingInstallsNothing) {
    user.close().press("-CANCEL-");
    main_installer();
    main_installer();
    EXPECT_THAT(user.windows, SizeIs(2));

    user.press("-EN-").press("-CANCEL-").press("-ZH-").close();
    main_installer();
    main_installer();
    EXPECT_EQ(user.window(3).options.title, "Zentrava Ruzorevir Installer");
    EXPECT_EQ(user.window(5).options.title, "Zentrava Ruzorevir 安裝程式");
    EXPECT_FALSE(fs::exists(INSTALL_DIR));
}

TEST_F(InstallerWindows, ASecondTryInstallsIntoTheBrowsedFolderAndHandsOverTheLanguage) {
    user.press("-EN-")
        .set("-INSTALL_PATH-", std::string("nowhere"))
        .press("-BROWSE-")
        .press("-INSTALL-")
        .then([&](ShownWindow&) {
            EXPECT_THAT(machine.last_popup().texts, ElementsAre("Specified path does not exist"));
            user.chosen_folder = machine.folder;
        })
        .press("-BROWSE-")
        .set("-CREATE_DESKTOP_SHORTCUT-", false)
        .press("-INSTALL-");

    main_installer();

    EXPECT_EQ(user.folder_questions.all().at(1).start, INSTALL_DIR);
    EXPECT_FALSE(fs::exists(machine.desktop_shortcut));
    EXPECT_TRUE(fs::exists(machine.menu_shortcut));
    EXPECT_THAT(machine.last_popup().texts, ElementsAre("Installation Complete!", HasSubstr("successfully")));
    const auto started = machine.started.all();
    ASSERT_THAT(started, SizeIs(1));
    EXPECT_EQ(started[0].file, machine.program);
    EXPECT_THAT(started[0].variables,
                ElementsAre(Pair("ZENTRAVA_RUZOREVIR_LANG", "en-US"), Pair("ZENTRAVA_RUZOREVIR_MODE", "NORMAL")));
    EXPECT_THAT(machine.printed.all(), Contains("Launch success: Zentrava Ruzorevir started."));
}

TEST_F(InstallerWindows, TheClosingPopupListsWhatFailed) {
    machine.registry.deny("");
    user.press("-ZH-").set("-LAUNCH_AFTER_INSTALL-", false).press("-INSTALL-");

    main_installer();

    EXPECT_EQ(machine.last_popup().kind, Popup::Kind::scrolled);
    EXPECT_THAT(machine.last_popup().texts,
                ElementsAre("安裝完成！", HasSubstr("已成功安裝"), "應用程式註冊過程中發生錯誤：", HasSubstr("ARP")));
    EXPECT_TRUE(fs::exists(INSTALL_DIR / "ZentravaRuzorevir.exe"));
    EXPECT_THAT(machine.started.all(), IsEmpty());
}

TEST_F(InstallerWindows, AProgramThatVanishedIsNotLaunched) {
    const auto program = INSTALL_DIR / "ZentravaRuzorevir.exe";
    machine.before_registry_call = [&](const auto&) { fs::remove(program); };
    user.press("-EN-").press("-INSTALL-");

    main_installer();

    EXPECT_THAT(machine.started.all(), IsEmpty());
    EXPECT_THAT(machine.printed.all(), Contains("Launch failed: Target not found: " + program.string()));
}

}  // namespace
}  // namespace core
