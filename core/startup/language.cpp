/*
 * Settles the program's current language and looks up its texts. A valid code handed over in the
 * environment wins and goes into the settings file; otherwise the saved code counts, and after
 * that the user's locale. Codes and texts come from linear searches of two fixed tables.
 */
#include "core/startup/language.h"

#include <algorithm>

#include "core/startup/texts.h"
#include "core/startup/user_settings.h"
#include "platform/console.h"
#include "platform/environment.h"
#include "platform/text.h"

namespace core {
namespace {

Language locale_language() {
    // Only the start of the name counts: "en-GB" becomes "en-gb" and gives en_us, while "fr-FR"
    // gives the default.
    return platform::to_lower(platform::user_locale_name()).starts_with("en") ? Language::en_us : DEFAULT_LANGUAGE;
}

}  // namespace

std::string language_code(Language lang) {
    // The search result is dereferenced unchecked, so a new Language needs its entry in LANGUAGES.
    return std::string(std::ranges::find(LANGUAGES, lang, &LanguageName::language)->code);
}

std::optional<Language> language_from_code(std::string_view code) {
    const auto* const found = std::ranges::find(LANGUAGES, code, &LanguageName::code);
    return found == LANGUAGES.end() ? std::nullopt : std::optional(found->language);
}

std::string t(Language lang, std::string_view key, std::string_view fallback) {
    const auto text = std::ranges::find(I18N, key, &Text::key);
    if (text == I18N.end()) {
        return std::string(fallback.empty() ? key : fallback);
    }
    return std::string(lang == Language::zh_tw ? text->zh_tw : text->en_us);
}

void init_app_lang() {
    const auto code = platform::environment_variable(LANGUAGE_VARIABLE).value_or("");
    if (const auto handed_over = language_from_code(code)) {
        update_user_settings([&](user_settings& settings) {
            platform::print_line("偵測到首次啟動語言設定: " + code + "，正在儲存...");
            settings["APP_LANG"] = code;
        });
        APP_LANG = *handed_over;
        // Otherwise a child process would inherit the hand-over, and a later call would put it
        // above the saved choice.
        platform::remove_environment_variable(LANGUAGE_VARIABLE);
        return;
    }
    const auto saved = language_from_code(text_member(_load_user_settings(), "APP_LANG").value_or(""));
    APP_LANG = saved ? *saved : locale_language();
}

}  // namespace core
