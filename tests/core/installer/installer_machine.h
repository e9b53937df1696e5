#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "core/installer/installation.h"
#include "platform/files.h"
#include "tests/simulated/machine_test.h"

namespace simulated {

inline const std::string UNINSTALL_ENTRY =
    R"(SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\{C1A2763B-981D-4D38-B6E4-282A75E5B157})";
inline const std::string APP_PATH = R"(SOFTWARE\Microsoft\Windows\CurrentVersion\App Paths\ZentravaRuzorevir.exe)";
inline const std::string APPLICATION = R"(SOFTWARE\Classes\Applications\ZentravaRuzorevir.exe)";
inline const std::string OWN_KEY = R"(SOFTWARE\ZentravaRuzorevir\ZentravaRuzorevir)";

inline void put_file(const std::filesystem::path& file, const std::string& content = "") {
    platform::create_folders(file.parent_path());
    platform::write_file(file, content);
}

// Everything below the folder, by relative path.
inline std::set<std::string> tree(const std::filesystem::path& folder) {
    std::set<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        paths.insert(entry.path().lexically_relative(folder));
    }
    return paths;
}

// A machine on which the downloaded file has just been started.
struct InstallerMachine : StartedMachine {
    InstallerMachine() { put_file(executable, "new program"); }

    const std::filesystem::path folder = root / "Bob's $遊戲 100%";
    const std::filesystem::path program = folder / "ZentravaRuzorevir.exe";
    const std::filesystem::path desktop_shortcut = core::DESKTOP_DIR / "Zentrava Ruzorevir.lnk";
    const std::filesystem::path menu_shortcut = core::START_MENU_DIR / "Zentrava Ruzorevir.lnk";

    core::InstallResult install() const { return core::install_application({folder, true, true}); }

    [[nodiscard]] Popup last_popup() const {
        const auto all = popups.all();
        return all.at(all.size() - 1);
    }
};

}  // namespace simulated
