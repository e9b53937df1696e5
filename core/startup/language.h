#pragma once

#include <array>
#include <atomic>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace core {

enum class Language { zh_tw, en_us };

struct LanguageName {
    Language language;
    std::string_view code;
    std::string_view name;
};

inline constexpr std::array<LanguageName, 2> LANGUAGES{{
    {Language::zh_tw, "zh-TW", "繁體中文"},
    {Language::en_us, "en-US", "English"},
}};

inline constexpr Language DEFAULT_LANGUAGE = Language::zh_tw;

// The installer hands the chosen language to the program's first start in this environment variable.
inline constexpr std::string_view LANGUAGE_VARIABLE = "ZENTRAVA_RUZOREVIR_LANG";

// The current language. Setting it does not save it.
inline std::atomic<Language> APP_LANG = DEFAULT_LANGUAGE;

std::string language_code(Language lang);

// Letter case and blanks count.
std::optional<Language> language_from_code(std::string_view code);

// The text of `key`; without one `fallback`, or the key itself when that is empty. Placeholders stay as they are.
std::string t(Language lang, std::string_view key, std::string_view fallback = "");

// Fills a text's placeholders by name: fill("RTO: {rto}ms", fmt::arg("rto", 300)).
template <typename... Fields>
std::string fill(const std::string& text, const Fields&... fields) {
    return fmt::vformat(text, fmt::make_format_args(fields...));
}

// The text of `key` in the current language, filled.
template <typename... Fields>
std::string _t(std::string_view key, const Fields&... fields) {
    return fill(t(APP_LANG, key), fields...);
}

// Sets `APP_LANG` from the installer's hand-over, else the saved setting, else the user's locale.
void init_app_lang();

}  // namespace core
