/*
 * Checks how the game picks its language and moves between languages. The table feeds three locale
 * variables to SystemLanguage::OfEnvironment and its answer to LanguageForSystem, so each row
 * tests both steps together. The values are passed as arguments, which keeps the results
 * independent of the machine's own environment. The last test walks the language cycle and turns
 * each language into its code and back.
 */
#include <string>

#include <gtest/gtest.h>

#include "game/core/Language.hpp"
#include "platform/device/SystemLanguage.hpp"

namespace {
struct SystemCase {
    const char* name;
    const char* all;  // LC_ALL; null: unset
    // Null means unset here and in `lang` too; an empty string is a case of its own.
    const char* messages;
    const char* lang;
    Language expected;
};
// Lets GoogleTest name the case in its messages instead of dumping the struct's bytes.
void PrintTo(const SystemCase& system, std::ostream* out) { *out << system.name; }

class SystemChoice : public ::testing::TestWithParam<SystemCase> {};
}  // namespace

// The texts' language on a first launch, from the locale variables the way POSIX ranks them for
// messages; a language the game lacks, or none, reads English.
TEST_P(SystemChoice, FollowsTheLocaleOrFallsBackToEnglish) {
    const SystemCase& system = GetParam();
    EXPECT_EQ(LanguageForSystem(SystemLanguage::OfEnvironment(system.all, system.messages, system.lang)),
              system.expected);
}

// The values stand in order of rank: all, messages, lang. An empty one is passed over, so ""
// before "es_MX.UTF-8" gives Spanish, but "C" is a real choice that ends the search, so German in
// the last variable is not reached and the result is English.
INSTANTIATE_TEST_SUITE_P(
    Locales, SystemChoice,
    ::testing::Values(SystemCase{"German", nullptr, nullptr, "de_DE.UTF-8", Language::German},
                      SystemCase{"CanadianFrench", nullptr, nullptr, "fr_CA", Language::French},
                      SystemCase{"SpanishWithModifier", nullptr, nullptr, "es_ES@euro", Language::Spanish},
                      SystemCase{"RussianInKoi8", nullptr, nullptr, "ru_RU.KOI8-R", Language::Russian},
                      SystemCase{"BritishEnglish", nullptr, nullptr, "en_GB.UTF-8", Language::English},
                      SystemCase{"BrazilianPortuguese", nullptr, nullptr, "pt_BR.UTF-8", Language::English},
                      SystemCase{"TheCLocale", nullptr, nullptr, "C", Language::English},
                      SystemCase{"CWithUtf8", nullptr, nullptr, "C.UTF-8", Language::English},
                      SystemCase{"Posix", nullptr, nullptr, "POSIX", Language::English},
                      SystemCase{"Empty", nullptr, nullptr, "", Language::English},
                      SystemCase{"Unset", nullptr, nullptr, nullptr, Language::English},
                      SystemCase{"AllOverTheRest", "ru_RU.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8", Language::Russian},
                      SystemCase{"MessagesOverLang", nullptr, "fr_FR.UTF-8", "de_DE.UTF-8", Language::French},
                      SystemCase{"EmptyAllIsUnset", "", nullptr, "es_MX.UTF-8", Language::Spanish},
                      SystemCase{"CInAllWins", "C", nullptr, "de_DE.UTF-8", Language::English},
                      SystemCase{"BrowserTag", nullptr, nullptr, "de-AT", Language::German},
                      SystemCase{"UpperCase", nullptr, nullptr, "FR", Language::French}),
    [](const ::testing::TestParamInfo<SystemCase>& test) { return std::string(test.param.name); });

TEST(Language, CodesGoBothWaysAndTheCycleVisitsEachOnce) {
    Language language = Language::English;
    for (std::size_t i = 0; i < kLanguageCount; ++i) {
        EXPECT_EQ(LanguageOfCode(CodeOf(language)), language);
        language = NextLanguage(language);
    }
    // With one language left out of the cycle, the walk would meet English a step early and end on
    // the one after it.
    EXPECT_EQ(language, Language::English);
    // An unknown code gives no value here; falling back to English is left to LanguageForSystem,
    // as the Brazilian case above shows.
    EXPECT_EQ(LanguageOfCode("pt"), std::nullopt);
}
