/*
 * Maps languages to codes and back by position, so the enum and both tables must keep one order.
 */
#include "game/core/Language.hpp"

std::string_view CodeOf(Language language) { return kLanguageCodes[IndexOf(language)]; }

std::optional<Language> LanguageOfCode(std::string_view code) {
    for (Language language : kLanguages)
        if (CodeOf(language) == code) return language;
    return std::nullopt;
}

Language LanguageForSystem(std::string_view systemCode) {
    // Only an exact code matches: "de" gives German, "de-DE" English.
    return LanguageOfCode(systemCode).value_or(Language::English);
}

Language NextLanguage(Language language) { return kLanguages[(IndexOf(language) + 1) % kLanguageCount]; }
