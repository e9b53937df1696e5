#include "core/startup/language.h"

#include <set>

#include "core/startup/texts.h"
#include "core/startup/user_settings.h"
#include "tests/simulated/machine_test.h"

namespace core {
namespace {

std::set<std::string_view> placeholders(std::string_view text) {
    std::set<std::string_view> found;
    for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        found.insert(text.substr(open, text.find('}', open) - open));
    }
    return found;
}

TEST(Texts, EveryKeyAnswersInBothLanguagesWithTheSamePlaceholders) {
    std::set<std::string_view> keys;
    int with_placeholders = 0;
    int alike = 0;
    for (const auto& text : I18N) {
        SCOPED_TRACE(text.key);
        const auto chinese = t(Language::zh_tw, text.key, "missing");
        const auto english = t(Language::en_us, text.key, "missing");
        EXPECT_THAT((std::vector{chinese, english}), testing::Each(testing::Not(testing::AnyOf("", "missing"))));
        EXPECT_EQ(placeholders(chinese), placeholders(english));
        keys.insert(text.key);
        with_placeholders += placeholders(chinese).empty() ? 0 : 1;
        alike += chinese == english ? 1 : 0;
    }
    EXPECT_EQ(keys.size(), 267);
    EXPECT_EQ(with_placeholders, 27);
    EXPECT_EQ(alike, 8);
}

TEST(Texts, AMissingKeyGivesTheFallbackOrItself) {
    EXPECT_EQ(t(Language::en_us, "no.such_key"), "no.such_key");
    EXPECT_EQ(t(Language::en_us, "no.such_key", "fallback"), "fallback");
}

TEST(Texts, PlaceholdersAreFilledByName) {
    EXPECT_EQ(fill(t(Language::zh_tw, "manual.plan.metrics"), fmt::arg("loss_pct", 1.5), fmt::arg("ping_ms", 80.0),
                   fmt::arg("jitter_ms", 12.34)),
              "計算基準: Ping=80.0ms, Jitter=12.3ms, 掉包率=1.5%");
}

TEST(LanguageChoice, TheSavedLanguageWinsOverTheLocaleAndAnInvalidHandOver) {
    const struct {
        Json saved;
        const char* locale;
        Language expected;
    } cases[] = {
        {"en-US", "zh_TW", Language::en_us}, {"zh-TW", "en_US", Language::zh_tw}, {"en-us", "ja_JP", Language::zh_tw},
        {7, "EN_gb", Language::en_us},       {"", "", Language::zh_tw},
    };
    for (const auto& [saved, locale, expected] : cases) {
        simulated::StartedMachine machine;
        machine.locale = locale;
        machine.environment[std::string(LANGUAGE_VARIABLE)] = "EN-US";
        _save_user_settings({{"APP_LANG", saved}});

        init_app_lang();

        EXPECT_EQ(APP_LANG, expected) << saved << locale;
        EXPECT_EQ(_load_user_settings()["APP_LANG"], saved);
        EXPECT_TRUE(machine.environment.contains(std::string(LANGUAGE_VARIABLE)));
    }
}

TEST(LanguageChoice, TheHandOverIsSavedAndRemoved) {
    simulated::StartedMachine machine;
    machine.environment["ZENTRAVA_RUZOREVIR_LANG"] = "en-US";
    _save_user_settings({{"APP_LANG", "zh-TW"}, {"other", 1}});

    init_app_lang();

    EXPECT_EQ(APP_LANG, Language::en_us);
    EXPECT_EQ(_load_user_settings(), Json({{"APP_LANG", "en-US"}, {"other", 1}}));
    EXPECT_FALSE(machine.environment.contains("ZENTRAVA_RUZOREVIR_LANG"));
    EXPECT_THAT(machine.printed.all(), testing::Contains("偵測到首次啟動語言設定: en-US，正在儲存..."));
}

}  // namespace
}  // namespace core
