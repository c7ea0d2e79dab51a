#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "game/core/Texts.hpp"

namespace {
// The markup of a text, tag by tag, and its line breaks: what the front end reads as layout.
std::vector<std::string_view> Markup(std::string_view text) {
    std::vector<std::string_view> marks;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\n') marks.push_back("\n");
        if (text[at] != '<') continue;
        const std::size_t end = text.find('>', at);
        if (end == std::string_view::npos) break;
        marks.push_back(text.substr(at, end - at + 1));
        at = end;
    }
    return marks;
}

// The "{n}" marks a text has, in number order: a language may move them, never drop or add one.
std::vector<char> Placeholders(std::string_view text) {
    std::vector<char> marks;
    for (std::size_t at = 0; at + 2 < text.size(); ++at)
        if (text[at] == '{' && text[at + 1] >= '0' && text[at + 1] <= '9' && text[at + 2] == '}')
            marks.push_back(text[at + 1]);
    std::sort(marks.begin(), marks.end());
    return marks;
}

// Whole UTF-8 sequences only: a broken one shows as replacement characters.
bool IsUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[at]);
        const int extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : -1;
        if (extra < 0 || at + static_cast<std::size_t>(extra) >= text.size()) return false;
        for (int i = 1; i <= extra; ++i)
            if ((static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]) & 0xC0) != 0x80) return false;
        at += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

class EveryText : public ::testing::TestWithParam<Language> {};
}  // namespace

// Each language has every text, as valid UTF-8, with English's tags and line breaks in English's
// order: a translation changes the words, never how the label lays them out.
TEST_P(EveryText, IsWrittenWithTheMarkupOfTheEnglish) {
    for (std::size_t i = 0; i < kTextCount; ++i) {
        const TextKey key = static_cast<TextKey>(i);
        const std::string_view text = Texts::Get(key, GetParam());
        SCOPED_TRACE("text " + std::to_string(i) + ": " + std::string(Texts::Get(key, Language::English)));
        EXPECT_FALSE(text.empty());
        EXPECT_TRUE(IsUtf8(text)) << text;
        EXPECT_EQ(Markup(text), Markup(Texts::Get(key, Language::English))) << text;
        EXPECT_EQ(Placeholders(text), Placeholders(Texts::Get(key, Language::English))) << text;
    }
    EXPECT_FALSE(Texts::NativeName(GetParam()).empty());
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryText, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<Language>& test) {
                             return std::string(CodeOf(test.param));
                         });

TEST(Texts, AnswerInTheLanguageInUseUntilAnotherIsUsed) {
    Texts::Use(Language::German);
    EXPECT_EQ(Texts::Get(TextKey::Buy), "Kaufen");
    Texts::Use(Language::English);
    EXPECT_EQ(Texts::Get(TextKey::Buy), "Buy");
}

struct FillCase {
    const char* pattern;
    const char* filled;
};

class Filling : public ::testing::TestWithParam<FillCase> {};

// Each mark takes its own value wherever the language puts it; what is not a mark of a value
// given stays as written.
TEST_P(Filling, PutsEachValueInItsPlace) { EXPECT_EQ(Texts::Fill(GetParam().pattern, {"3", "15"}), GetParam().filled); }

INSTANTIATE_TEST_SUITE_P(Texts, Filling,
                         ::testing::Values(FillCase{"{0} of {1} earned", "3 of 15 earned"},
                                           FillCase{"Получено {0} из {1}", "Получено 3 из 15"},
                                           FillCase{"{1}: {0}{0}", "15: 33"}, FillCase{"{2} {1", "{2} {1"},
                                           FillCase{"{x} {} {0", "{x} {} {0"}, FillCase{"no marks", "no marks"},
                                           FillCase{"{0}", "3"}));
