/*
 * Runs a table of names through the normaliser, each row giving either the exact text that must
 * come back or nullptr for a refusal.
 */
#include <gtest/gtest.h>

#include "server/DisplayName.hpp"

namespace {
struct Name {
    const char* given;
    const char* kept;  // nullptr: refused
};

class DisplayNameCase : public ::testing::TestWithParam<Name> {};
}  // namespace

TEST_P(DisplayNameCase, IsNormalisedOrRefused) {
    const DisplayName::Result result = DisplayName::Normalise(GetParam().given);
    if (GetParam().kept) {
        EXPECT_TRUE(result.Ok()) << result.error;
        EXPECT_EQ(result.name, GetParam().kept);
    } else {
        // A name wrongly let through is printed, and a refusal must also carry a message.
        EXPECT_FALSE(result.Ok()) << result.name;
        EXPECT_FALSE(result.error.empty());
    }
}

// Spaces are trimmed and folded before the length is judged: 16 characters with a double space
// pass as 15. Length is not counted in bytes, as the 13-character Cyrillic name takes 25 in UTF-8.
// Either alphabet passes alone, but not both in one name.
INSTANTIATE_TEST_SUITE_P(Table, DisplayNameCase,
                         ::testing::Values(Name{"Ann", "Ann"}, Name{"  Ann   Lee  ", "Ann Lee"}, Name{"Zoë 2", "Zoë 2"},
                                           // e and a combining diaeresis: one letter once composed
                                           Name{"Zoe\xcc\x88", "Zo\xc3\xab"}, Name{"Анна Каренина", "Анна Каренина"},
                                           Name{"Sixteen letters!", nullptr},
                                           Name{"Sixteen  letters", "Sixteen letters"},
                                           Name{"Seventeen letters", nullptr}, Name{"", nullptr}, Name{"   ", nullptr},
                                           Name{"Ann\tLee", nullptr}, Name{"Ann\x01", nullptr},
                                           Name{"Anna Анна", nullptr}, Name{"x'; DROP--", nullptr},
                                           Name{"\xff\xfe", nullptr}, Name{"1234", "1234"}));
