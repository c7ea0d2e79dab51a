#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "game/level/PlanetSpacing.hpp"

namespace {
struct Drawn {
    const char* name;
    std::vector<float> values;
};

class PlanetSpacingTest : public testing::TestWithParam<Drawn> {};

// Whatever the draws, two planets in a row never pass in line, and each stays in the band
// between the centre's margin and the view's side.
TEST_P(PlanetSpacingTest, TwoInARowNeverInLine) {
    PlanetSpacing spacing;
    float last = spacing.Place(GetParam().values.front());
    for (std::size_t i = 1; i < GetParam().values.size(); ++i) {
        const float x = spacing.Place(GetParam().values[i]);
        EXPECT_GE(std::abs(x - last), PlanetSpacing::kGap) << "draw " << i;
        EXPECT_GE(std::abs(x), PlanetSpacing::kInner);
        EXPECT_LE(std::abs(x), PlanetSpacing::kOuter);
        last = x;
    }
}

INSTANTIATE_TEST_SUITE_P(Draws, PlanetSpacingTest,
                         testing::Values(Drawn{"Same", {12.0f, 12.0f, 12.0f, 12.0f, 12.0f}},
                                         Drawn{"Middle", {0.0f, 0.0f, -0.0f, 0.0f}},
                                         Drawn{"Drifting", {-50.0f, -40.0f, -30.0f, 10.0f, 20.0f, 50.0f, 49.0f}},
                                         Drawn{"Alternating", {-3.0f, 3.0f, -3.0f, 3.0f, 50.0f, -50.0f}}),
                         [](const testing::TestParamInfo<Drawn>& draws) { return draws.param.name; });
}  // namespace
