/*
 * Checks the look of a pressed button, a scale and a lift that depend on time alone: Held while it
 * is down, Released while it springs back from a given depth. The last test drives the same curves
 * through Update, which is told frame by frame which button is held, and reads the result for one
 * button through Of.
 */
#include <gtest/gtest.h>

#include "app/ui/PressLook.hpp"

namespace {
constexpr float kStep = 0.001f;

// The depths a release may start from: fully in, half way, and a tap let go at once.
class Release : public ::testing::TestWithParam<float> {};
}  // namespace

TEST(PressLook, AHeldButtonSinksToItsPressedScaleAndStaysThere) {
    for (float t = 0.0f; t < 1.0f; t += kStep) {
        const PressLook::Look look = PressLook::Held(t);
        EXPECT_GE(look.scale, PressLook::kPressedScale) << t;
        EXPECT_LE(look.scale, 1.0f) << t;
        EXPECT_GE(look.lift, 0.0f) << t;
        EXPECT_LE(look.lift, PressLook::kLift) << t;
    }
    // Exact comparisons: the curve has to land on its end values, not merely come close.
    EXPECT_EQ(PressLook::Held(0.0f).scale, 1.0f);
    EXPECT_EQ(PressLook::Held(PressLook::kSinkSeconds).scale, PressLook::kPressedScale);
    EXPECT_EQ(PressLook::Held(10.0f).scale, PressLook::kPressedScale);
}

TEST_P(Release, SpringsBackWithinItsSwingAndRestsExactlyWhenTheSpringEnds) {
    const float from = GetParam();
    EXPECT_FLOAT_EQ(PressLook::Released(0.0f, from).scale, from) << "no jump at the release";
    // Runs 0.2 s past the spring, so the limits are tested at rest as well.
    for (float t = 0.0f; t < PressLook::kSpringSeconds + 0.2f; t += kStep) {
        const PressLook::Look look = PressLook::Released(t, from);
        EXPECT_GE(look.scale, from - 1e-6f) << t;
        // The swing may pass 1 by no more than the release started below it: from 0.96 it may
        // reach 1.04. The 1e-6 takes up rounding.
        EXPECT_LE(look.scale, 2.0f - from + 1e-6f) << t;
        EXPECT_GE(look.lift, 0.0f) << t;
        EXPECT_LE(look.lift, PressLook::kLift) << t;
    }
    const PressLook::Look rest = PressLook::Released(PressLook::kSpringSeconds, from);
    EXPECT_EQ(rest.scale, 1.0f);
    EXPECT_EQ(rest.lift, 0.0f);
}

// From a depth of 1 both limits meet at 1, so a tap let go at once must not swing at all.
INSTANTIATE_TEST_SUITE_P(Depths, Release, ::testing::Values(PressLook::kPressedScale, 0.96f, 1.0f));

// Let go half way down, a button springs from where it was, and another button never moved.
TEST(PressLook, FollowsTheHeldButtonFrameByFrame) {
    const auto* ok = reinterpret_cast<const Button*>(0x10);
    const auto* other = reinterpret_cast<const Button*>(0x20);
    PressLook press;
    press.Update(ok, 1.0);
    // The first Update starts the press at 1.0, so here it is 0.04 s old and has to match
    // Held(0.04).
    press.Update(ok, 1.04);
    const float halfWay = PressLook::Held(0.04f).scale;
    EXPECT_FLOAT_EQ(press.Of(*ok).scale, halfWay);
    // Null means no button is held. The release comes at the same moment as the last frame, so the
    // scale must not jump.
    press.Update(nullptr, 1.04);
    EXPECT_FLOAT_EQ(press.Of(*ok).scale, halfWay);
    EXPECT_EQ(press.Of(*other).scale, 1.0f);
    press.Update(nullptr, 1.04 + PressLook::kSpringSeconds);
    EXPECT_EQ(press.Of(*ok).scale, 1.0f);
}
