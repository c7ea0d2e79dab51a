/*
 * Checks where the HUD band's lower edge falls in pixels on several screens, and how scenery fades
 * in below it. BandBottom and Span turn a screen and its insets into the two lengths that At
 * takes. Heights count up from the bottom of the screen, so scenery coming down has a falling
 * height and a rising fade.
 */
#include <string>

#include <gtest/gtest.h>

#include "app/render/SceneryFade.hpp"

namespace {
struct BandCase {
    const char* name;
    ScreenSize screen;
    ScreenInsets insets;
    float bandBottom;  // pixels from the bottom
    float span;
};

class HudBand : public ::testing::TestWithParam<BandCase> {};

// The band ends 320 canvas units under the canvas's top, which sits under the top inset; the
// canvas is as wide as the screen on every phone held upright.
INSTANTIATE_TEST_SUITE_P(Screens, HudBand,
                         ::testing::Values(BandCase{"small", {540, 960}, {}, 800.0f, 120.0f},
                                           BandCase{"large", {1080, 1920}, {}, 1600.0f, 240.0f},
                                           BandCase{"tall", {1080, 2400}, {}, 2080.0f, 240.0f},
                                           BandCase{"tallNotched", {1080, 2400}, {100.0f, 60.0f}, 1980.0f, 240.0f},
                                           BandCase{"smallNotched", {540, 960}, {48.0f, 0.0f}, 760.0f, 114.0f}),
                         [](const ::testing::TestParamInfo<BandCase>& tested) {
                             // GoogleTest needs unique names of letters and digits here, so a new
                             // case's name can hold no spaces or dashes.
                             return std::string(tested.param.name);
                         });

TEST_P(HudBand, EndsUnderTheTopInsetAtTheCanvasScale) {
    const BandCase& c = GetParam();
    EXPECT_NEAR(SceneryFade::BandBottom(c.screen, c.insets), c.bandBottom, 0.5f);
    EXPECT_NEAR(SceneryFade::Span(c.screen, c.insets), c.span, 0.5f);
}

TEST(SceneryFade, IsGoneAtTheBandAndWholeOneSpanBelowIt) {
    constexpr float band = 1600.0f, span = 240.0f;
    EXPECT_EQ(SceneryFade::At(1700.0f, band, span), 0.0f) << "under the HUD";
    EXPECT_EQ(SceneryFade::At(band, band, span), 0.0f) << "just touching the band";
    EXPECT_NEAR(SceneryFade::At(band - span / 2.0f, band, span), 0.5f, 1e-4f);
    EXPECT_EQ(SceneryFade::At(band - span, band, span), 1.0f);
    EXPECT_EQ(SceneryFade::At(0.0f, band, span), 1.0f);
    // A quarter of the span down against three quarters: heights 1540 and 1420.
    EXPECT_LT(SceneryFade::At(band - 0.25f * span, band, span), SceneryFade::At(band - 0.75f * span, band, span))
        << "fades in steadily as it comes down";
    EXPECT_EQ(SceneryFade::At(band - 1.0f, band, 0.0f), 1.0f) << "no span: a hard edge, no division by zero";
    EXPECT_EQ(SceneryFade::At(band + 1.0f, band, 0.0f), 0.0f);
}
}  // namespace
