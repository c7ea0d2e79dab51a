/*
 * Checks how GlowPass sizes its target from the view it is given, one pair of sizes per case.
 */
#include <gtest/gtest.h>

#include "app/render/GlowPass.hpp"

namespace {
struct Sizes {
    ScreenSize view;
    ScreenSize target;
};

class GlowTarget : public ::testing::TestWithParam<Sizes> {};
}  // namespace

TEST_P(GlowTarget, IsAQuarterOfTheViewOrLessOnALargeOneRoundedUpAndNeverEmpty) {
    const ScreenSize target = GlowPass::TargetSize(GetParam().view);
    EXPECT_EQ(target.width, GetParam().target.width);
    EXPECT_EQ(target.height, GetParam().target.height);
}

// 541 by 963 quarters to 135.25 by 240.75 and gives 136 by 241; 2000 by 500 is divided by eight,
// 62.5 becoming 63.
INSTANTIATE_TEST_SUITE_P(Views, GlowTarget,
                         ::testing::Values(Sizes{{540, 960}, {135, 240}}, Sizes{{1080, 1920}, {135, 240}},
                                           Sizes{{2000, 500}, {250, 63}}, Sizes{{541, 963}, {136, 241}},
                                           Sizes{{3, 1}, {1, 1}}, Sizes{{0, 0}, {1, 1}}));
