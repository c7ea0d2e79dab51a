/*
 * Checks the random numbers from three sides: that draws stay within their bounds, that a seed
 * repeats its sequence, down to the golden table, and that a script can replace the generator.
 */
#include <gtest/gtest.h>

#include "golden/RandomSequences.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/ScriptedRandom.hpp"
#include "platform/core/SeededRandom.hpp"

struct Bounds {
    float a;
    float b;
};

class RandomBounds : public ::testing::TestWithParam<Bounds> {};

TEST_P(RandomBounds, BothFormsStayInTheirBounds) {
    const auto [a, b] = GetParam();
    Random random(7);
    const int ia = static_cast<int>(a), ib = static_cast<int>(b);
    bool sawLowInt = false, sawTopInt = false;
    // With at most 300 values in a range, 20000 draws leave practically no chance of missing
    // either end, and the fixed seed makes each run the same.
    for (int i = 0; i < 20000; ++i) {
        const int n = random.Range(ia, ib);
        if (ia == ib) {
            EXPECT_EQ(n, ia);
        } else {
            EXPECT_GE(n, ia);
            EXPECT_LT(n, ib);
        }
        sawLowInt |= n == ia;
        sawTopInt |= n == ib - 1;
        const float f = random.Range(a, b);
        EXPECT_GE(f, a);
        EXPECT_LE(f, b);
    }
    EXPECT_TRUE(sawLowInt);
    // An empty range such as 5 to 5 gives 5 itself, so the value below its top is not expected.
    EXPECT_TRUE(sawTopInt || ia == ib);
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomBounds,
                         ::testing::Values(Bounds{0, 101}, Bounds{-10, 11}, Bounds{5, 5}, Bounds{0, 1},
                                           Bounds{150, 300}));

TEST(Random, SameSeedSameSequence) {
    SeededRandom one(42), two(42), other(43);
    int differ = 0;
    for (int i = 0; i < 100; ++i) {
        const int x = one.Range(0, 1000);
        EXPECT_EQ(x, two.Range(0, 1000));
        differ += x != other.Range(0, 1000);
    }
    // Two unrelated draws agree about once in a thousand, so a few matches are allowed.
    EXPECT_GT(differ, 90);
}

TEST(Random, ScriptGivesItsValuesInOrderWithinEachDrawsBoundsThenRepeatsTheLast) {
    Random random;
    random.SetSource(std::make_unique<ScriptedRandom>(std::vector<double>{3, 0.25, 100, 7}));
    EXPECT_EQ(random.Range(0, 10), 3);
    EXPECT_FLOAT_EQ(random.Range(0.0f, 1.0f), 0.25f);
    EXPECT_EQ(random.Range(0, 101), 100);
    EXPECT_EQ(random.Range(0, 5), 4);  // 7 is past the last index
    // The 7 comes back whole: the limit applied to that one draw, not to the script.
    EXPECT_EQ(random.Range(0, 101), 7);
    EXPECT_FLOAT_EQ(random.Range(-10.0f, 11.0f), 7.0f);
}

// GoogleTest finds this by argument lookup, so it must stay in the namespace of RandomSequence.
void PrintTo(const RandomSequence& sequence, std::ostream* out) { *out << "seed " << sequence.seed; }

class RandomGolden : public ::testing::TestWithParam<RandomSequence> {};

TEST_P(RandomGolden, ASeedGivesTheNumbersWrittenDownForIt) {
    const RandomSequence& golden = GetParam();
    Random random(golden.seed);
    // Both forms draw from one stream, so they must alternate as in the table; separate loops
    // would shift the numbers.
    for (std::size_t i = 0; i < golden.ints.size(); ++i) {
        EXPECT_EQ(random.Range(kSequenceIntLow, kSequenceIntHigh), golden.ints[i]) << "draw " << 2 * i;
        EXPECT_EQ(random.Range(kSequenceFloatLow, kSequenceFloatHigh), golden.floats[i]) << "draw " << 2 * i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomGolden, ::testing::ValuesIn(kRandomSequences),
                         [](const ::testing::TestParamInfo<RandomSequence>& each) {
                             return "seed" + std::to_string(each.param.seed);
                         });
