#include "core/installer/folder_cleaning.h"

#include "tests/core/installer/installer_machine.h"

namespace core {
namespace {

namespace fs = std::filesystem;
using simulated::put_file;
using simulated::tree;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST(FolderCleaning, KeepsConfigurationFilesAndWhatCannotBeDeleted) {
    simulated::InstallerMachine machine;
    for (const auto* name : {"Settings.JSON", ".txt", "app.exe", "notes.txt.bak", "docs/readme.TXT", "docs/a.png",
                             "a/b/c.dll", "named.txt/d.dll", "busy/1.dll", "busy/2.dll", "busy/3.dll"}) {
        put_file(machine.folder / name);
    }
    machine.files_in_use = {machine.folder / "busy/2.dll"};

    EXPECT_TRUE(_clean_install_dir_preserving_configs(machine.folder));
    EXPECT_THAT(tree(machine.folder),
                UnorderedElementsAre("Settings.JSON", ".txt", "docs", "docs/readme.TXT", "busy", "busy/2.dll"));

    machine.files_in_use.clear();
    EXPECT_TRUE(_clean_install_dir_preserving_configs(machine.folder, {"Json"}));
    EXPECT_THAT(tree(machine.folder), ElementsAre("Settings.JSON"));

    EXPECT_TRUE(_clean_install_dir_preserving_configs(machine.folder, {}));
    EXPECT_TRUE(fs::is_empty(machine.folder));
    EXPECT_TRUE(_clean_install_dir_preserving_configs(machine.root / "missing"));
}

TEST(FolderCleaning, NeverFollowsALink) {
    simulated::InstallerMachine machine;
    const auto outside = machine.root / "outside";
    put_file(outside / "world.dat");
    const auto link = machine.folder / "link";
    platform::create_folders(machine.folder);

    fs::create_directory_symlink(outside, link);
    EXPECT_TRUE(_clean_install_dir_preserving_configs(machine.folder));
    EXPECT_TRUE(fs::is_empty(machine.folder));

    for (const auto& doomed : {link, machine.folder}) {
        fs::create_directory_symlink(outside, link);
        remove_tree(doomed);
        EXPECT_FALSE(fs::exists(doomed));
    }
    EXPECT_THAT(tree(outside), ElementsAre("world.dat"));
}

}  // namespace
}  // namespace core
