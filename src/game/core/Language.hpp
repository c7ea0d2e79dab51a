#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// The languages the game's texts are written in, in the order the settings cycle through them.
enum class Language { English, German, French, Spanish, Russian };

inline constexpr std::size_t kLanguageCount = 5;
inline constexpr std::array<Language, kLanguageCount> kLanguages{Language::English, Language::German, Language::French,
                                                                 Language::Spanish, Language::Russian};

// The two-letter codes the save keeps and locales begin with, in the order of kLanguages.
inline constexpr std::array<std::string_view, kLanguageCount> kLanguageCodes{"en", "de", "fr", "es", "ru"};

// Its place in kLanguages, and in every table kept in that order.
constexpr std::size_t IndexOf(Language language) { return static_cast<std::size_t>(language); }
std::string_view CodeOf(Language language);
std::optional<Language> LanguageOfCode(std::string_view code);
// What a player on a system of this language reads (a code as SystemLanguage gives it): that
// language where the game has it, else English.
Language LanguageForSystem(std::string_view systemCode);
// The one after it in the settings' cycle, English after the last.
Language NextLanguage(Language language);
