#include "core/installer/uninstaller.h"

#include "tests/core/installer/installer_machine.h"

namespace core {
namespace {

namespace fs = std::filesystem;
using namespace simulated;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// The program is installed, and its installed copy has been started.
struct InstalledMachine : InstallerMachine {
    InstalledMachine() {
        EXPECT_THAT(install().failures, IsEmpty());
        executable = program;
        shell_notifications = 0;
    }

    void expect_uninstalled() const {
        EXPECT_EQ(last_popup().options.title, "解除安裝完成");
        EXPECT_EQ(registry.snapshot(), untouched_registry);
        EXPECT_FALSE(fs::exists(desktop_shortcut));
        EXPECT_FALSE(fs::exists(START_MENU_DIR));
    }

    const RegistryValues untouched_registry = registry.snapshot();
    const fs::path script = root / "Temp" / "unins_zo.bat";
};

TEST(Uninstaller, DoesNothingUnlessConfirmed) {
    InstalledMachine machine;
    const auto files = tree(machine.root);
    machine.registry_calls.take();
    machine.answers_yes = false;

    uninstall_application();

    EXPECT_EQ(machine.last_popup().kind, Popup::Kind::yes_no);
    EXPECT_EQ(tree(machine.root), files);
    EXPECT_THAT(machine.registry_calls.all(), IsEmpty());
}

TEST(Uninstaller, RemovesTheEntriesAndLeavesItsFilesToTheBatchFile) {
    InstalledMachine machine;
    machine.registry.set(UNINSTALL_ENTRY, "InstallLocation", machine.folder.string() + "/");
    put_file(START_MENU_DIR / "more" / "other.lnk");

    uninstall_application();

    machine.expect_uninstalled();
    EXPECT_EQ(machine.shell_notifications, 1);
    const auto started = machine.started.all();
    ASSERT_THAT(started, SizeIs(1));
    EXPECT_EQ(started[0].file, machine.script);
    EXPECT_EQ(started[0].variables.at("ZO_PROGRAM"), machine.program);
    EXPECT_THAT(platform::read_file(machine.script), HasSubstr("\r\nrd \"!ZO_FOLDER!\"\r\n"));
}

TEST(Uninstaller, KeepsAnInstallationFolderThatIsALink) {
    InstalledMachine machine;
    fs::rename(machine.folder, machine.root / "elsewhere");
    fs::create_directory_symlink(machine.root / "elsewhere", machine.folder);

    uninstall_application();

    EXPECT_THAT(platform::read_file(machine.script), AllOf(HasSubstr("!ZO_PROGRAM!"), Not(HasSubstr("!ZO_FOLDER!"))));
}

TEST(Uninstaller, AnyCopyRemovesTheRegisteredInstallation) {
    InstalledMachine machine;
    const auto downloaded = machine.root / "Downloads" / "ZentravaRuzorevir.exe";
    machine.executable = downloaded;

    uninstall_application();

    machine.expect_uninstalled();
    EXPECT_THAT(machine.last_popup().texts, ElementsAre("Zentrava Ruzorevir 已成功解除安裝。"));
    const auto started = machine.started.all();
    ASSERT_THAT(started, SizeIs(1));
    EXPECT_EQ(started[0].variables.at("ZO_PROGRAM"), machine.program);
    EXPECT_EQ(started[0].variables.at("ZO_MARKER"), machine.folder / "ruzorevir_config.txt");
    EXPECT_EQ(started[0].variables.at("ZO_FOLDER"), machine.folder);
    EXPECT_TRUE(fs::exists(downloaded));
}

TEST(Uninstaller, WithoutARegisteredFolderDeletesNoFileAndSaysSo) {
    const std::map<std::string, std::function<void(InstalledMachine&)>> registrations{
        {"none, after an uninstall", [](auto& /*machine*/) { uninstall_application(); }},
        {"a relative folder", [](auto& machine) { machine.registry.set(UNINSTALL_ENTRY, "InstallLocation", "Games"); }},
        {"an empty folder", [](auto& machine) { machine.registry.set(UNINSTALL_ENTRY, "InstallLocation", ""); }},
    };
    for (const auto& [name, register_folder] : registrations) {
        SCOPED_TRACE(name);
        InstalledMachine machine;
        register_folder(machine);
        machine.started.take();
        fs::remove(machine.script);

        uninstall_application();

        machine.expect_uninstalled();
        EXPECT_THAT(machine.last_popup().texts, ElementsAre(HasSubstr("沒有刪除任何檔案")));
        EXPECT_THAT(machine.started.all(), IsEmpty());
        EXPECT_FALSE(fs::exists(machine.script));
        EXPECT_TRUE(fs::exists(machine.program));
    }
}

TEST(Uninstaller, WithoutRightsListsEveryFailure) {
    InstalledMachine machine;
    machine.registry.deny("");
    machine.files_in_use = {machine.desktop_shortcut, machine.menu_shortcut};

    uninstall_application();

    const auto key_failed = [](const std::string& key) { return "刪除機碼 " + key + " 失敗: Access is denied.\n"; };
    EXPECT_THAT(machine.last_popup().texts, ElementsAre("解除安裝過程中發生錯誤: " + key_failed(APP_PATH) +
                                                        key_failed(APPLICATION) + key_failed(OWN_KEY) +
                                                        "刪除 RegisteredApplications 值失敗: Access is denied.\n"
                                                        "刪除開始選單目錄失敗: Access is denied.\n"
                                                        "刪除桌面捷徑失敗: Access is denied."));
    EXPECT_THAT(machine.started.all(), IsEmpty());
}

TEST(Uninstaller, AfterAnyFailureASecondTryStillRemovesTheProgram) {
    const std::map<std::string, std::function<void(InstalledMachine&)>> obstacles{
        {"a shortcut in use", [](auto& machine) { machine.files_in_use = {machine.desktop_shortcut}; }},
        {"no TEMP", [](auto& machine) { machine.environment.erase("TEMP"); }},
        {"the batch file does not start", [](auto& machine) { machine.starting_fails = true; }},
        {"the uninstall entry is protected",
         [](auto& machine) {
             machine.before_registry_call = [](const RegistryCall& call) {
                 if (call.kind == RegistryCall::Kind::delete_key && call.path == UNINSTALL_ENTRY) {
                     throw access_denied_error();
                 }
             };
         }},
    };
    for (const auto& [name, obstruct] : obstacles) {
        SCOPED_TRACE(name);
        InstalledMachine machine;
        const auto environment = machine.environment;
        obstruct(machine);

        uninstall_application();
        EXPECT_EQ(machine.last_popup().options.title, "解除安裝失敗");
        EXPECT_THAT(machine.started.all(), IsEmpty());

        machine.files_in_use.clear();
        machine.environment = environment;
        machine.starting_fails = false;
        machine.before_registry_call = nullptr;
        uninstall_application();
        machine.expect_uninstalled();
        EXPECT_THAT(machine.started.all(), SizeIs(1));
    }
}

}  // namespace
}  // namespace core
