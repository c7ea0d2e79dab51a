/*
 * Checks where laid-out glyphs land in a pixel rectangle: spacing, alignment, shrinking, line
 * stacking, and the bold, italic and missing-character cases. Place parses the text and lays its
 * runs out with the metrics of FixedGlyphs, which are simple enough to work the expected positions
 * out by hand. At size 20 and 2 pixels per unit an em is 40 px and a plain cell 20 px. The y axis
 * points up.
 */
#include <gmock/gmock.h>

#include "FixedGlyphs.hpp"
#include "app/text/TextLayout.hpp"

using ::testing::Each;
using ::testing::FloatNear;
using ::testing::Le;
using ::testing::Pointwise;
using ::testing::SizeIs;

namespace {
class Layout : public ::testing::Test {
protected:
    // Lays the text out at 2 pixels per reference unit with the label size 20 units.
    const std::vector<PlacedGlyph>& Place(const char* text, PixelRect rect, TextAlign align = TextAlign::Center) {
        rich.Parse(text, 20.0f);
        layout.Layout(rich.Runs(), glyphs, rect, 2.0f, align);
        // A reference to the layout's own list, so a test should finish with one result before it
        // places another text.
        return layout.Glyphs();
    }
    // Middles are compared because a glyph sits in the middle of its monospace cell, so they do
    // not depend on the glyph's width.
    static std::vector<float> Centres(const std::vector<PlacedGlyph>& placed) {
        std::vector<float> xs;
        for (const PlacedGlyph& g : placed) xs.push_back((g.min.x + g.max.x) * 0.5f);
        return xs;
    }

    FixedGlyphs glyphs;
    RichText rich;
    TextLayout layout;
    const PixelRect wide{{0.0f, 0.0f}, {1000.0f, 200.0f}};
};
}  // namespace

TEST_F(Layout, MonospaceCellsSpaceGlyphsEvenlyAndCentreThem) {
    // Cells of 30 units at 2 px per unit are 60 px; six digits take 360 px, centred in 1000.
    const auto& placed = Place("<mspace=30>000042</mspace>", wide);
    ASSERT_THAT(placed, SizeIs(6));
    // The row starts at (1000 - 360) / 2 = 320, so the first middle is at 350 and the others
    // follow 60 px apart.
    EXPECT_THAT(Centres(placed), Pointwise(FloatNear(0.01f), {350.0f, 410.0f, 470.0f, 530.0f, 590.0f, 650.0f}));
}

TEST_F(Layout, SizeTagScalesItsGlyphsOnly) {
    const auto& placed = Place("<size=40>x</size>1", wide);
    ASSERT_THAT(placed, SizeIs(2));
    // Glyphs are 0.7 em high: 40 units make 56 px and the untagged 20 units make 28 px.
    EXPECT_FLOAT_EQ(placed[0].max.y - placed[0].min.y, 40.0f * 0.7f * 2.0f);
    EXPECT_FLOAT_EQ(placed[1].max.y - placed[1].min.y, 20.0f * 0.7f * 2.0f);
    EXPECT_FLOAT_EQ(placed[0].min.y, placed[1].min.y) << "both stand on one baseline";
}

struct AlignCase {
    TextAlign align;
    float left;  // of the first glyph's cell
};

class Aligned : public Layout, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(Aligned, LinesSitAtTheirSide) {
    // "ab" is two cells of 10 units: 40 px wide in a rectangle from x 100 to 500.
    const auto& placed = Place("ab", {{100.0f, 0.0f}, {500.0f, 100.0f}}, GetParam().align);
    ASSERT_THAT(placed, SizeIs(2));
    // The quad begins 0.05 em, here 2 px, inside its cell; taking that off gives the cell's left
    // edge.
    EXPECT_FLOAT_EQ(placed[0].min.x - 0.05f * 40.0f, GetParam().left);
}

// The text is 40 px wide in 400 px of room: left starts at 100, centre at 100 + 360 / 2 = 280,
// right at 500 - 40 = 460.
INSTANTIATE_TEST_SUITE_P(Sides, Aligned,
                         ::testing::Values(AlignCase{TextAlign::Left, 100.0f}, AlignCase{TextAlign::Center, 280.0f},
                                           AlignCase{TextAlign::Right, 460.0f}));

TEST_F(Layout, TextTooWideShrinksToFitTheRectangle) {
    // At 20 px a cell the 30 characters would take 600 px, six times the width given.
    const PixelRect narrow{{0.0f, 0.0f}, {100.0f, 200.0f}};
    const auto& placed = Place("No connection to the internet.", narrow);
    // Without this the loop below would pass on an empty result.
    ASSERT_FALSE(placed.empty());
    for (const PlacedGlyph& g : placed) {
        EXPECT_GE(g.min.x, 0.0f);
        EXPECT_LE(g.max.x, 100.0f);
    }
}

TEST_F(Layout, LinesStackDownwardsAndTheBlockIsCentred) {
    const auto& placed = Place("a\nb", wide);
    ASSERT_THAT(placed, SizeIs(2));
    // With y pointing up, the whole first line lies above the top of the second.
    EXPECT_GT(placed[0].min.y, placed[1].max.y);
    const float middle = (placed[0].max.y + placed[1].min.y) * 0.5f;
    // The gap between the lines need only be near the middle at 100: 12 px are allowed, since
    // glyphs do not fill their line evenly.
    EXPECT_NEAR(middle, 100.0f, 20.0f * 2.0f * 0.3f);
}

TEST_F(Layout, BoldTakesTheBoldGlyphsAndItalicLeans) {
    const auto& placed = Place("<b>a</b><i>b</i>c", wide);
    ASSERT_THAT(placed, SizeIs(3));
    // FixedGlyphs gives bold glyphs a uvMin.x of 0.5 and regular ones 0, which shows here which
    // face was asked.
    EXPECT_EQ(placed[0].uvMin.x, 0.5f);
    EXPECT_EQ(placed[1].uvMin.x, 0.0f);
    EXPECT_GT(placed[1].skewTop, 0.0f);
    EXPECT_EQ(placed[0].skewTop, 0.0f);
    EXPECT_EQ(placed[2].skewTop, 0.0f);
}

TEST_F(Layout, MissingCharactersShowAsQuestionMarksAndSpacesDrawNothing) {
    // "é" is two bytes of UTF-8 and one missing character; the space advances without a quad.
    const auto& placed = Place("\xC3\xA9 a", {{0.0f, 0.0f}, {1000.0f, 200.0f}}, TextAlign::Left);
    ASSERT_THAT(placed, SizeIs(2));
    // The question mark and the space each advance one cell, so "a" starts 40 px after the first
    // quad.
    EXPECT_FLOAT_EQ(placed[1].min.x - placed[0].min.x, 2.0f * 10.0f * 2.0f);
}

TEST_F(Layout, AnEmptyRectangleDrawsNothing) {
    EXPECT_THAT(Place("score", {{10.0f, 10.0f}, {10.0f, 10.0f}}), SizeIs(0));
}
