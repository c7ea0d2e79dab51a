/*
 * Drives the tile mask through Reset, then Mark or MarkAll, then Runs, and compares the runs with
 * rectangles worked out by hand. Marks are given in fractions of the target, with a margin in the
 * unit of kTile, while the runs come back as corners in clip space, so the tests cross both
 * scales. RunsOf folds each run's six corners back into one rectangle. Reset clears what was
 * marked.
 */
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "app/render/GlowTiles.hpp"

namespace {
// The runs as rectangles in clip space: low corner and high corner.
struct Strip {
    glm::vec2 low;
    glm::vec2 high;
};

// Corners 0 and 2 of each six are taken as the low and the high one, so these tests depend on the
// order in which Runs puts out a run's corners.
std::vector<Strip> RunsOf(const GlowTiles& tiles) {
    std::vector<glm::vec2> corners;
    tiles.Runs(corners);
    EXPECT_EQ(corners.size() % 6, 0u);
    EXPECT_LE(corners.size(), tiles.MostCorners());
    std::vector<Strip> runs;
    for (std::size_t i = 0; i + 5 < corners.size(); i += 6) runs.push_back({corners[i], corners[i + 2]});
    return runs;
}

// A target of 4 by 2 tiles.
class GlowTilesTest : public ::testing::Test {
protected:
    GlowTilesTest() { tiles.Reset({4 * GlowTiles::kTile, 2 * GlowTiles::kTile}); }
    GlowTiles tiles;
};
}  // namespace

TEST_F(GlowTilesTest, NothingMarkedGivesNoRunsAndAllMarkedOneRowOfTheWholeWidthEach) {
    EXPECT_TRUE(RunsOf(tiles).empty());
    tiles.MarkAll();
    const std::vector<Strip> runs = RunsOf(tiles);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].low, glm::vec2(-1.0f, -1.0f));
    EXPECT_EQ(runs[0].high, glm::vec2(1.0f, 0.0f));
    EXPECT_EQ(runs[1].low, glm::vec2(-1.0f, 0.0f));
    EXPECT_EQ(runs[1].high, glm::vec2(1.0f, 1.0f));
    tiles.Reset({4 * GlowTiles::kTile, 2 * GlowTiles::kTile});
    EXPECT_TRUE(RunsOf(tiles).empty());
}

TEST_F(GlowTilesTest, AMarkCoversItsTilesGrownByTheMarginAndJoinsNeighboursOfARow) {
    // A point in the second tile of the lower row, grown by less than the way to its tile's edges.
    const float tile = static_cast<float>(GlowTiles::kTile);
    tiles.Mark({1.5f / 4.0f, 0.25f}, {1.5f / 4.0f, 0.25f}, 0.25f * tile);
    std::vector<Strip> runs = RunsOf(tiles);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].low, glm::vec2(-0.5f, -1.0f));
    EXPECT_EQ(runs[0].high, glm::vec2(0.0f, 0.0f));
    // Grown past both sides and up: three tiles of each row, one run a row.
    tiles.Mark({1.5f / 4.0f, 0.25f}, {1.5f / 4.0f, 0.25f}, 0.75f * tile);
    // Counted in tiles the point is at 1.5, 0.5; a margin of 0.75 reaches from 0.75 to 2.25 across
    // and from -0.25 to 1.25 up, so columns 0 to 2 of both rows.
    runs = RunsOf(tiles);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].low, glm::vec2(-1.0f, -1.0f));
    EXPECT_EQ(runs[0].high, glm::vec2(0.5f, 0.0f));
    EXPECT_EQ(runs[1].low, glm::vec2(-1.0f, 0.0f));
    EXPECT_EQ(runs[1].high, glm::vec2(0.5f, 1.0f));
}

TEST_F(GlowTilesTest, MarksOffTheTargetOrNotANumberChangeNothingAndOnesAcrossItsEdgeAreClipped) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    tiles.Mark({1.5f, 0.5f}, {2.0f, 0.6f}, 1.0f);
    tiles.Mark({-2.0f, -2.0f}, {-1.5f, -1.5f}, 1.0f);
    tiles.Mark({nan, 0.5f}, {0.5f, nan}, 1.0f);
    EXPECT_TRUE(RunsOf(tiles).empty());
    // 0.9 lies 3.6 tiles across and 1.8 up, so only the last tile of the upper row is left after
    // clipping.
    tiles.Mark({0.9f, 0.9f}, {3.0f, 3.0f}, 0.0f);
    const std::vector<Strip> runs = RunsOf(tiles);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].low, glm::vec2(0.5f, 0.0f));
    EXPECT_EQ(runs[0].high, glm::vec2(1.0f, 1.0f));
}

TEST(GlowTilesEdge, ATargetNotAWholeNumberOfTilesEndsItsLastRunAtTheEdgeOfClipSpace) {
    GlowTiles tiles;
    // Two columns, the second only three wide: unclipped, the run would end beyond 1.
    tiles.Reset({GlowTiles::kTile + 3, 5});
    tiles.MarkAll();
    std::vector<glm::vec2> corners;
    tiles.Runs(corners);
    ASSERT_EQ(corners.size(), 6u);
    EXPECT_EQ(corners[2], glm::vec2(1.0f, 1.0f));
    EXPECT_EQ(corners[0], glm::vec2(-1.0f, -1.0f));
}
