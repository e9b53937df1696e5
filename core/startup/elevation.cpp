#include "core/startup/elevation.h"

#include "core/startup/language.h"
#include "platform/popups.h"
#include "platform/shell.h"

namespace core {

int is_admin() {
    return platform::is_user_an_admin();
}

Elevation run_as_admin() {
    if (is_admin() != 0) {
        return Elevation::held;
    }
    try {
        platform::request_elevated_copy();
        return Elevation::requested;
    } catch (const std::exception& error) {
        platform::forms::popup_error(
            {t(APP_LANG, "app.insufficient_permission"), _t("app.permission_error", fmt::arg("error", error.what()))});
        return Elevation::failed;
    }
}

}  // namespace core
