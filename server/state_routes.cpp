// The routes with which a front end draws its screens and keeps the user's choices.

#include "core/adapters/discovery.h"
#include "core/startup/elevation.h"
#include "core/startup/language.h"
#include "core/startup/texts.h"
#include "core/startup/user_settings.h"
#include "core/status/status_report.h"
#include "server/fields.h"
#include "server/routes.h"

namespace server {

using core::Json;

Response api_status(const Json& /*body*/) {
    return _ok({{"is_admin", core::is_admin()}, {"lang", core::language_code(core::APP_LANG)}});
}

Response api_lang(const Json& body) {
    const auto code = as_text(field(body, "lang", "zh-TW"));
    const auto lang = core::language_from_code(code);
    if (!lang) {
        return _err("Invalid language");
    }
    core::APP_LANG = *lang;
    core::update_user_settings([&](core::user_settings& settings) { settings["APP_LANG"] = code; });
    return _ok({{"lang", code}});
}

Response api_interfaces(const Json& /*body*/) {
    return data_or_error([] {
        auto interfaces = Json::object();
        for (const auto& adapter : core::find_network_interfaces()) {
            interfaces[adapter.description] = adapter.guid;
        }
        return Json{{"interfaces", interfaces}};
    });
}

Response api_check_status(const Json& body) {
    if (!names_adapter(body)) {
        return missing_guid();
    }
    const auto interface_name = as_text(field(body, "interface_name", ""));
    const auto guid = as_text(field(body, "guid", ""));
    return data_or_error([&] { return Json{{"status", core::update_status(interface_name, guid)}}; });
}

Response api_get_user_settings(const Json& /*body*/) {
    return _ok(core::load_settings_over_defaults());
}

Response api_save_user_settings(const Json& body) {
    if (!core::_save_user_settings(body)) {
        return _err("Failed to save settings. Check logs for details.", Status::internal_error);
    }
    return _ok();
}

Response api_i18n(const Json& /*body*/) {
    const core::Language lang = core::APP_LANG;
    auto strings = Json::object();
    for (const auto& text : core::I18N) {
        strings[std::string(text.key)] = core::t(lang, text.key);
    }
    return _ok({{"lang", core::language_code(lang)}, {"strings", strings}});
}

}  // namespace server
