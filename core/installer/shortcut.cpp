#include "core/installer/shortcut.h"

#include <fmt/format.h>

#include "core/operations/powershell.h"
#include "platform/files.h"
#include "platform/text.h"

namespace core {
namespace {

std::string set_property(std::string_view name, std::string_view value) {
    return fmt::format("$Shortcut.{} = {}", name, powershell_literal(value));
}

}  // namespace

setter_result create_shortcut(const std::filesystem::path& target_path, const std::filesystem::path& shortcut_path,
                              const std::string& description, const std::string& app_user_model_id) {
    using platform::to_text;
    return guarded("創建快捷方式失敗: ", [&]() -> setter_result {
        // WScript.Shell does not document AppUserModelID. PowerShell goes on past a property that is refused and
        // exits by its last statement, so the script must not stop at errors, and Save must stay last.
        const std::vector<std::string> statements{
            "$Shell = New-Object -ComObject WScript.Shell",
            "$Shortcut = $Shell.CreateShortcut(" + powershell_literal(to_text(shortcut_path)) + ")",
            set_property("TargetPath", to_text(target_path)),
            set_property("Description", description),
            set_property("WorkingDirectory", to_text(target_path.parent_path())),
            set_property("IconLocation", to_text(target_path) + ",0"),
            app_user_model_id.empty() ? "" : set_property("AppUserModelID", app_user_model_id),
            "$Shortcut.Save()",
        };
        const auto result = run_powershell(platform::join(statements, "\n"));
        if (!result.succeeded()) {
            return {false, "PowerShell 創建快捷方式失敗: " + result.err};
        }
        return {true, "快捷方式創建成功"};
    });
}

}  // namespace core
