/*
 * Checks how tagged text is cut into runs that each carry one style: size, monospace advance, bold
 * and italic. Describe flattens a run into a short string, so a whole result is compared as a list
 * of strings and a failure can be read at once. The later tests cover the scale argument and a
 * second Parse on the same object.
 */
#include <gtest/gtest.h>

#include "app/text/RichText.hpp"

namespace {
// A run written as text|size|monospace|b|i, e.g. "x|40|0|-|-".
std::string Describe(const TextRun& run) {
    // to_string writes six decimals, so 22.5 comes as "22.500000" and loses its zeros. 50 is cut
    // to "50." and then loses the point; the zero before the point stays because the trimming
    // stops there.
    auto number = [](float v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    };
    return std::string(run.text) + "|" + number(run.style.size) + "|" + number(run.style.monospace) + "|" +
           (run.style.bold ? "b" : "-") + "|" + (run.style.italic ? "i" : "-");
}

struct ParseCase {
    const char* name;
    const char* text;
    // The expected runs in the form Describe gives; empty when the text holds nothing but tags.
    std::vector<std::string> runs;
};

void PrintTo(const ParseCase& c, std::ostream* out) { *out << c.name; }

class Parses : public ::testing::TestWithParam<ParseCase> {};
}  // namespace

TEST_P(Parses, IntoStyledRuns) {
    RichText rich;
    // The 50 is the label's own size, which text outside a size tag takes and percentages refer
    // to.
    rich.Parse(GetParam().text, 50.0f);
    std::vector<std::string> runs;
    for (const TextRun& run : rich.Runs()) runs.push_back(Describe(run));
    EXPECT_EQ(runs, GetParam().runs);
}

// Sizes nest: after 40 and 20, the first closing tag returns to 40 and the second to 50. In the
// percent case 50% of 50 gives 25, and 2em is then twice that current size, 50. A tag that is
// unknown or has a malformed value stays in the text and does not split the run.
INSTANTIATE_TEST_SUITE_P(
    GameTexts, Parses,
    ::testing::Values(
        ParseCase{"Plain", "watch video", {"watch video|50|0|-|-"}},
        ParseCase{"Score", "<mspace=30>000042</mspace>", {"000042|50|30|-|-"}},
        ParseCase{"Multiplier", "<size=40>x</size>1", {"x|40|0|-|-", "1|50|0|-|-"}},
        ParseCase{"Countdown", "<mspace=35>05<i>:</i>09", {"05|50|35|-|-", ":|50|35|-|i", "09|50|35|-|-"}},
        ParseCase{"Header", "<b>Open space</b>", {"Open space|50|0|b|-"}},
        // The pickup label closes its tags out of order and leaves some open.
        ParseCase{"Pickup",
                  "<mspace=9><b><i>+</b></i>25<b><i></mspace><mspace=13>$",
                  {"+|50|9|b|i", "25|50|9|-|-", "$|50|13|b|i"}},
        ParseCase{
            "Nested", "<size=40>a<size=20>b</size>c</size>d", {"a|40|0|-|-", "b|20|0|-|-", "c|40|0|-|-", "d|50|0|-|-"}},
        ParseCase{"PercentAndEm", "<size=50%>a<mspace=2em>b", {"a|25|0|-|-", "b|25|50|-|-"}},
        ParseCase{"StrayClosingTagsAreDropped", "a</b></size>b", {"a|50|0|-|-", "b|50|0|-|-"}},
        ParseCase{"UnknownTagsStayText", "<color=red>hot", {"<color=red>hot|50|0|-|-"}},
        ParseCase{"MalformedValuesStayText", "<size=big>a", {"<size=big>a|50|0|-|-"}},
        ParseCase{"LoneBrackets", "1 < 2 <b>3", {"1 < 2 |50|0|-|-", "3|50|0|b|-"}},
        ParseCase{"UnclosedBracket", "a <b", {"a <b|50|0|-|-"}}, ParseCase{"OnlyTags", "<b></b>", {}}),
    [](const auto& test) { return std::string(test.param.name); });

// A label drawn at three times the size its text was written for: plain advances widen with it,
// advances in ems already follow the size.
TEST(RichTextScale, PlainMonospaceAdvancesWidenByTheScale) {
    RichText rich;
    // With a scale of 3 the advances 9 and 13 become 27 and 39, while 0.5em of size 45 is 22.5 and
    // is not scaled again. The size itself stays 45.
    rich.Parse("<mspace=9>+25</mspace><mspace=13>$<mspace=0.5em>7", 45.0f, 3.0f);
    std::vector<std::string> runs;
    for (const TextRun& run : rich.Runs()) runs.push_back(Describe(run));
    EXPECT_EQ(runs, (std::vector<std::string>{"+25|45|27|-|-", "$|45|39|-|-", "7|45|22.5|-|-"}));
}

TEST(RichTextReuse, ASecondParseStartsFromTheLabelsOwnStyle) {
    RichText rich;
    // Leaves both tags open on purpose; neither the bold nor the size 10 may reach the next text.
    rich.Parse("<b><size=10>open", 50.0f);
    rich.Parse("plain", 30.0f);
    // Fatal, because the next line reads the first run.
    ASSERT_EQ(rich.Runs().size(), 1u);
    EXPECT_EQ(Describe(rich.Runs()[0]), "plain|30|0|-|-");
}
