/*
 * Checks where anchored elements end up in screen pixels. The fixture builds one set of elements
 * on a canvas, and each table row gives a screen size, optional insets and the rectangles expected
 * for them. The elements exist before the row's screen is set, so their rectangles must follow the
 * screen as it is when they are read. A separate test moves an element and reads back its pivot.
 */
#include <string>

#include <gtest/gtest.h>

#include "UiFixture.hpp"

namespace {
// Pixels count from the bottom left of the whole screen, y upwards, so they include any margin
// around the canvas.
struct Expected {
    PixelRect corner, topRight, bar, inner;
    glm::vec2 barPivot;
};

struct Layout {
    ScreenSize screen;
    Expected expected;
    ScreenInsets insets{};
};

// A few anchored elements, one nested under a plain holder inside a centred panel.
class RectMapping : public UiFixture, public ::testing::WithParamInterface<Layout> {
protected:
    // Members are built in the order they stand, after the base class's canvas: panel, holder and
    // inner must keep theirs, as each is the parent of the next.
    ElementRect& corner = *Element("corner", Pinned({0, 0}, {40, 60}, {200, 100})).GetComponent<ElementRect>();
    ElementRect& topRight = *Element("topRight", Pinned({1, 1}, {-20, -30}, {100, 50})).GetComponent<ElementRect>();
    // Anchored to both sides, so the width is added to the span between the anchors: 1080 - 80 =
    // 1000 on the reference screen, from 40 to 1040.
    ElementRect& bar = *Element("bar", {.anchorMin = {0, 0},
                                        .anchorMax = {1, 0},
                                        .pivot = {0.5f, 0},
                                        .anchoredPosition = {0, 100},
                                        .size = {-80, 40}})
                            .GetComponent<ElementRect>();
    GameObject& panel = Element("panel", Pinned({0.5f, 0.5f}, {0, 0}, {600, 400}));
    GameObject& holder = scene.CreateObject("holder", &panel);
    // The holder is given no ElementRect, so this one is laid out against the panel: 600 x 400
    // less 100 each way is 500 x 300, 50 in on every side.
    ElementRect& inner = *Element("inner", {.size = {-100, -100}}, &holder).GetComponent<ElementRect>();
};

void ExpectRect(const PixelRect& actual, const PixelRect& expected, const char* what) {
    EXPECT_FLOAT_EQ(actual.min.x, expected.min.x) << what;
    EXPECT_FLOAT_EQ(actual.min.y, expected.min.y) << what;
    EXPECT_FLOAT_EQ(actual.max.x, expected.max.x) << what;
    EXPECT_FLOAT_EQ(actual.max.y, expected.max.y) << what;
}
}  // namespace

// In the 1280 x 960 row the canvas is 960 * 9 / 16 = 540 wide, half the reference, and starts at
// (1280 - 540) / 2 = 370. The corner's offset of 40 becomes 20 pixels, which puts its left edge at
// 390.
TEST_P(RectMapping, AnchoredElementsLandOnTheScreenInPixels) {
    scene.SetScreen(GetParam().screen);
    scene.SetSafeArea(GetParam().insets);
    const Expected& expected = GetParam().expected;
    ExpectRect(corner.ScreenRect(), expected.corner, "corner");
    ExpectRect(topRight.ScreenRect(), expected.topRight, "top right");
    ExpectRect(bar.ScreenRect(), expected.bar, "bar");
    ExpectRect(inner.ScreenRect(), expected.inner, "inner");
    // The pivot is the middle of the bottom edge: (540, 100) for a bar from 40 to 1040.
    EXPECT_EQ(bar.ScreenPosition(), expected.barPivot);
}

// The reference screen, half of it, a taller phone (width matched, the extra height goes to the
// anchors), a landscape window (height matched, the canvas a 9:16 column in its middle, so the
// HUD stays beside the lane), a window taller than any phone (the canvas 9:20, centred) and a
// phone with a notch and a home bar (the canvas in the safe area between them).
INSTANTIATE_TEST_SUITE_P(Screens, RectMapping,
                         ::testing::Values(Layout{{1080, 1920},
                                                  {{{40, 60}, {240, 160}},
                                                   {{960, 1840}, {1060, 1890}},
                                                   {{40, 100}, {1040, 140}},
                                                   {{290, 810}, {790, 1110}},
                                                   {540, 100}}},
                                           Layout{{540, 960},
                                                  {{{20, 30}, {120, 80}},
                                                   {{480, 920}, {530, 945}},
                                                   {{20, 50}, {520, 70}},
                                                   {{145, 405}, {395, 555}},
                                                   {270, 50}}},
                                           Layout{{1080, 2340},
                                                  {{{40, 60}, {240, 160}},
                                                   {{960, 2260}, {1060, 2310}},
                                                   {{40, 100}, {1040, 140}},
                                                   {{290, 1020}, {790, 1320}},
                                                   {540, 100}}},
                                           Layout{{1280, 960},
                                                  {{{390, 30}, {490, 80}},
                                                   {{850, 920}, {900, 945}},
                                                   {{390, 50}, {890, 70}},
                                                   {{515, 405}, {765, 555}},
                                                   {640, 50}}},
                                           Layout{{540, 1620},
                                                  {{{20, 240}, {120, 290}},
                                                   {{480, 1370}, {530, 1395}},
                                                   {{20, 260}, {520, 280}},
                                                   {{145, 735}, {395, 885}},
                                                   {270, 260}}},
                                           Layout{{1080, 2240},
                                                  {{{40, 140}, {240, 240}},
                                                   {{960, 2040}, {1060, 2090}},
                                                   {{40, 180}, {1040, 220}},
                                                   {{290, 950}, {790, 1250}},
                                                   {540, 180}},
                                                  {.top = 120, .bottom = 80}}),
                         [](const auto& test) {
                             // Test names must be unique, so two rows may share a screen size only
                             // if just one of them has insets.
                             const ScreenInsets& insets = test.param.insets;
                             return std::to_string(test.param.screen.width) + "x" +
                                    std::to_string(test.param.screen.height) +
                                    (insets == ScreenInsets{} ? "" : "WithInsets");
                         });

// At half the reference size, the new offset of 300 - 140 = 160 lands at 80 pixels, and the anchor
// in the middle of the width at 270.
TEST_F(UiFixture, MovingTheAnchoredPositionMovesThePivotOnTheScreen) {
    scene.SetScreen({540, 960});
    auto& line = *Element("limitLine", Pinned({0.5f, 0}, {0, 300}, {1080, 4})).GetComponent<ElementRect>();
    line.SetAnchoredPosition({line.AnchoredPosition().x, 300 - 140});
    EXPECT_EQ(line.ScreenPosition(), glm::vec2(270, 80));
}
