#include "core/installer/installation.h"

#include "core/installer/installer_mode.h"
#include "core/installer/registration.h"
#include "core/installer/shortcut.h"
#include "platform/environment.h"
#include "tests/core/installer/installer_machine.h"

namespace core {
namespace {

namespace fs = std::filesystem;
using namespace simulated;
using platform::read_file;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using Outcome = InstallResult::Outcome;

class Installation : public testing::Test {
protected:
    InstallerMachine machine;
};

TEST_F(Installation, ReplacesOnlyTheProgramAndMakesItStartAsTheProgram) {
    put_file(machine.program, "old program");
    put_file(machine.folder / "world.dat");

    const auto result = machine.install();

    EXPECT_EQ(result.outcome, Outcome::installed);
    EXPECT_THAT(result.failures, IsEmpty());
    EXPECT_THAT(tree(machine.folder), ElementsAre("ZentravaRuzorevir.exe", "ruzorevir_config.txt", "world.dat"));
    EXPECT_EQ(read_file(machine.program), "new program");
    const auto stage = [](const char* text) { return Field(&Popup::texts, ElementsAre("", text)); };
    EXPECT_THAT(machine.popups.all(), ElementsAre(stage("正在創建目錄..."), stage("正在複製檔案..."),
                                                  stage("正在創建快捷方式..."), stage("正在註冊應用程式...")));
    EXPECT_EQ(machine.shell_notifications, 1);

    const std::string exe = machine.program;
    const auto shortcut = "TargetPath=" + exe +
                          "\nDescription=Zentrava Ruzorevir\nWorkingDirectory=" + machine.folder.string() +
                          "\nIconLocation=" + exe + ",0\nAppUserModelID=ZentravaRuzorevir.ZentravaRuzorevir.1\n";
    EXPECT_EQ(read_file(machine.desktop_shortcut), shortcut);
    EXPECT_EQ(read_file(machine.menu_shortcut), shortcut);

    EXPECT_TRUE(is_installer_mode());
    machine.executable = machine.program;
    EXPECT_FALSE(is_installer_mode());
}

TEST_F(Installation, RegistersTheProgramByAbsolutePaths) {
    const auto working_folder = fs::current_path();
    fs::current_path(machine.root);
    const auto result = install_application({"Downloads/here"});
    fs::current_path(working_folder);
    ASSERT_EQ(result.outcome, Outcome::installed);

    const std::string folder = fs::canonical(machine.root) / "Downloads/here";
    const auto exe = folder + "/ZentravaRuzorevir.exe";
    const std::string name = "Zentrava Ruzorevir";
    const std::string id = "ZentravaRuzorevir.ZentravaRuzorevir.1";
    const std::map<std::string, RegistryValues> expected{
        {UNINSTALL_ENTRY,
         {{"DisplayName", name},
          {"DisplayVersion", "1.0.0"},
          {"Publisher", name},
          {"InstallLocation", folder},
          {"UninstallString", '"' + exe + "\" /uninstall"},
          {"DisplayIcon", exe + ",0"},
          {"NoModify", 1U},
          {"NoRepair", 1U},
          {"System.Software.AppId", id}}},
        {APP_PATH, {{"", exe}, {"Path", folder}}},
        {APPLICATION, {{"AppUserModelID", id}}},
        {APPLICATION + R"(\shell\open\command)", {{"", '"' + exe + R"(" "%1")"}}},
        {APPLICATION + R"(\DefaultIcon)", {{"", exe + ",0"}}},
        {OWN_KEY, {{"ApplicationName", name}, {"ApplicationIcon", exe + ",0"}}},
        {OWN_KEY + R"(\Capabilities)",
         {{"ApplicationName", name}, {"ApplicationDescription", "Network and system ruzorevir for gaming."}}},
        {R"(SOFTWARE\RegisteredApplications)", {{name, OWN_KEY + R"(\Capabilities)"}}},
    };
    for (const auto& [key, values] : expected) {
        EXPECT_EQ(machine.registry.values(key), values) << key;
    }
    EXPECT_TRUE(fs::is_empty(DESKTOP_DIR));
    EXPECT_TRUE(fs::is_empty(START_MENU_DIR));
}

TEST_F(Installation, EitherToolAloneStopsTheOtherCopiesAndSparesTheInstaller) {
    for (const auto* missing : {"powershell", "wmic"}) {
        machine.intercept_tool = nullptr;
        machine.fail_to_start(missing);
        const Process own{.id = static_cast<int>(platform::process_id()), .name = "ZentravaRuzorevir"};
        const Process game{.id = 8, .name = "javaw"};
        machine.tools.processes = {own, {.id = 4, .name = "ZentravaRuzorevir"}, game};

        EXPECT_EQ(machine.install().outcome, Outcome::installed);

        EXPECT_THAT(machine.tools.processes, ElementsAre(own, game)) << "without " << missing;
    }
}

TEST_F(Installation, ARefusalChangesNothing) {
    const auto before = tree(machine.root);
    const auto refusal = [&](const fs::path& folder) {
        machine.popups.take();
        EXPECT_EQ(install_application({folder, true, true}).outcome, Outcome::failed) << folder;
        EXPECT_EQ(machine.last_popup().kind, Popup::Kind::error);
        return machine.last_popup().texts.front();
    };

    for (const auto& folder : {machine.folder / "deeper", machine.folder / "", fs::path("bare"), fs::path()}) {
        EXPECT_EQ(refusal(folder), "指定的路徑不存在");
    }
    machine.packaged = false;
    EXPECT_EQ(refusal(machine.folder), "請使用正式安裝包執行安裝程式（目前為腳本模式）。");
    machine.admin = 0;
    EXPECT_EQ(machine.install().outcome, Outcome::elevation_requested);
    machine.elevation_fails = true;
    EXPECT_EQ(refusal(machine.folder), "權限不足");

    EXPECT_EQ(tree(machine.root), before);
    EXPECT_THAT(machine.commands.all(), IsEmpty());
}

TEST_F(Installation, AFailedCopyEndsIt) {
    put_file(machine.program, "old program");

    machine.files_in_use = {machine.program};
    EXPECT_EQ(machine.install().outcome, Outcome::failed);
    EXPECT_THAT(machine.last_popup().texts, ElementsAre(std::string("安裝失敗: ") + ACCESS_DENIED));

    machine.files_in_use.clear();
    machine.executable = machine.folder / "." / "ZentravaRuzorevir.exe";
    EXPECT_EQ(machine.install().outcome, Outcome::failed);
    EXPECT_THAT(machine.last_popup().texts, ElementsAre(StartsWith("安裝失敗: ")));

    EXPECT_THAT(tree(machine.folder), ElementsAre("ZentravaRuzorevir.exe"));
    EXPECT_FALSE(machine.registry.has_key(UNINSTALL_ENTRY));
}

TEST_F(Installation, GoesOnPastFailedShortcutsAndRegistrationAndListsThem) {
    machine.answer("/Desktop/", {1, "", "Unable to save."});
    machine.fail_to_start("/Programs/");
    machine.registry.deny(APPLICATION);

    const auto result = machine.install();

    EXPECT_EQ(result.outcome, Outcome::installed);
    EXPECT_THAT(result.failures, ElementsAre("桌面快捷方式創建失敗：PowerShell 創建快捷方式失敗: Unable to save.",
                                             std::string("開始選單快捷方式創建失敗：創建快捷方式失敗: ") + NOT_FOUND,
                                             "應用程式註冊過程中發生錯誤：",
                                             std::string(R"(HKCR\Applications 註冊失敗: )") + ACCESS_DENIED));
    EXPECT_THAT(machine.printed.all(), testing::IsSupersetOf(result.failures));
    EXPECT_TRUE(machine.registry.has_key(OWN_KEY));
}

TEST_F(Installation, OnlyARefusedUninstallEntryFailsTheRegistration) {
    const auto register_other = [&] {
        return register_app_for_uninstallation_and_shell_integration("/a", "/a/other.exe", "Other");
    };
    machine.registry.deny(R"(SOFTWARE\RegisteredApplications)");
    auto result = register_other();
    EXPECT_TRUE(result.success);
    EXPECT_EQ(result.log,
              "ARP (解除安裝) 註冊成功。\nApp Paths 註冊成功。\nHKCR\\Applications 註冊成功。\n"
              "應用程式 Capabilities 註冊失敗: Access is denied.");
    EXPECT_EQ(machine.registry.get(UNINSTALL_ENTRY, "DisplayName"), platform::RegistryValue("Other"));
    EXPECT_EQ(machine.registry.get(UNINSTALL_ENTRY, "Publisher"), platform::RegistryValue("Zentrava Ruzorevir"));
    EXPECT_TRUE(machine.registry.has_key(R"(SOFTWARE\Classes\Applications\other.exe)"));

    machine.registry.deny(UNINSTALL_ENTRY);
    result = register_other();
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.log, "ARP (解除安裝) 註冊失敗: Access is denied.");
    EXPECT_THAT(result.failures, ElementsAre(result.log));
}

TEST_F(Installation, AShortcutNeedsNoModelId) {
    EXPECT_EQ(create_shortcut(machine.program, machine.desktop_shortcut, "it’s `here"),
              (setter_result{true, "快捷方式創建成功"}));
    EXPECT_THAT(read_file(machine.desktop_shortcut),
                AllOf(HasSubstr("Description=it’s `here\n"), Not(HasSubstr("AppUserModelID"))));
}

}  // namespace
}  // namespace core
