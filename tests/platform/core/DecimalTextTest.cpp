/*
 * Checks both directions between floats and decimal text: Parse accepts a narrow form and
 * otherwise returns nothing, and Shortest writes text that reads back as the same value.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/DecimalText.hpp"

namespace {
struct ParseCase {
    const char* text;
    std::optional<float> value;
};

class DecimalParse : public testing::TestWithParam<ParseCase> {};

TEST_P(DecimalParse, TakesPlainDecimalsOnly) { EXPECT_EQ(DecimalText::Parse(GetParam().text), GetParam().value); }

// A point needs a digit on at least one side, so ".5" and "5." pass but "." does not. The 34-digit
// number is refused although its value, about 1.2e33, lies within a float's range.
INSTANTIATE_TEST_SUITE_P(Texts, DecimalParse,
                         testing::Values(ParseCase{"25", 25.0f}, ParseCase{"0.5", 0.5f}, ParseCase{".5", 0.5f},
                                         ParseCase{"5.", 5.0f}, ParseCase{"", std::nullopt},
                                         ParseCase{".", std::nullopt}, ParseCase{" 5", std::nullopt},
                                         ParseCase{"5 ", std::nullopt}, ParseCase{"-5", std::nullopt},
                                         ParseCase{"+5", std::nullopt}, ParseCase{"1e3", std::nullopt},
                                         ParseCase{"inf", std::nullopt}, ParseCase{"1.2.3", std::nullopt},
                                         ParseCase{"1234567890123456789012345678901234", std::nullopt}));

TEST(DecimalShortest, ReadsBackAsTheSameFloatWithAPoint) {
    for (const float value : {0.0f, 0.25f, 7.5f, 10.0f, 12.3f, 1.0f / 3.0f, 1e-7f, 123456.0f}) {
        const std::string text = DecimalText::Shortest(value);
        // Even 1e-7 has to be written out in digits, with no exponent.
        EXPECT_EQ(text.find_first_of(",e"), std::string::npos) << text;
        EXPECT_EQ(std::stof(text), value) << text;
    }
    // The float nearest to 12.3 is slightly above it; those extra digits must not show.
    EXPECT_EQ(DecimalText::Shortest(12.3f), "12.3");
}
}  // namespace
