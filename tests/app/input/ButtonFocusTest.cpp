#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/input/ButtonFocus.hpp"

namespace {
using Move = ButtonFocus::Move;

// A hold screen's targets in pixels (y up): the shop above, the hold button in the middle, a row
// of small service buttons at the bottom left and a taller reward button at the bottom right.
enum Target : std::size_t { Shop, Hold, Share, Ranks, Awards, SignIn, Rate, Daily };
const std::vector<PixelRect> kScreen{
    {{360.0f, 1240.0f}, {720.0f, 1360.0f}},  // Shop
    {{160.0f, 200.0f}, {920.0f, 460.0f}},    // Hold
    {{40.0f, 40.0f}, {152.0f, 130.0f}},      // Share
    {{162.0f, 40.0f}, {274.0f, 130.0f}},     // Ranks
    {{284.0f, 40.0f}, {396.0f, 130.0f}},     // Awards
    {{406.0f, 40.0f}, {518.0f, 130.0f}},     // SignIn
    {{528.0f, 40.0f}, {640.0f, 130.0f}},     // Rate
    {{680.0f, 40.0f}, {1040.0f, 150.0f}},    // Daily
};

struct MoveCase {
    std::string name;
    Target from;
    Move move;
    Target to;
};

void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.name; }

class FocusMoves : public testing::TestWithParam<MoveCase> {};

TEST_P(FocusMoves, GoToTheNearestTargetThatWayOrInReadingOrder) {
    EXPECT_EQ(ButtonFocus::Step(kScreen, GetParam().from, GetParam().move), GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FocusMoves,
    testing::Values(
        MoveCase{"holdUpToShop", Hold, Move::Up, Shop}, MoveCase{"shopDownToHold", Shop, Move::Down, Hold},
        // Below the wide hold button, the service nearest across its middle.
        MoveCase{"holdDownToTheNearestBelow", Hold, Move::Down, Rate}, MoveCase{"shareUpToHold", Share, Move::Up, Hold},
        MoveCase{"alongTheRow", Share, Move::Right, Ranks}, MoveCase{"backAlongTheRow", Awards, Move::Left, Ranks},
        // A taller neighbour whose middle is a little higher is still beside, not above.
        MoveCase{"rowToTheTallerNeighbour", Rate, Move::Right, Daily},
        MoveCase{"tallerNeighbourBack", Daily, Move::Left, Rate}, MoveCase{"nothingAboveStays", Shop, Move::Up, Shop},
        MoveCase{"nothingLeftStays", Share, Move::Left, Share}, MoveCase{"nothingBelowStays", Daily, Move::Down, Daily},
        MoveCase{"tabTopDown", Shop, Move::Next, Hold}, MoveCase{"tabIntoTheRow", Hold, Move::Next, Share},
        MoveCase{"tabAlongTheRow", SignIn, Move::Next, Rate},
        MoveCase{"tabToTheTallerNeighbour", Rate, Move::Next, Daily},
        MoveCase{"tabRoundAtTheEnd", Daily, Move::Next, Shop},
        MoveCase{"backTabRoundAtTheStart", Shop, Move::Previous, Daily},
        MoveCase{"backTabOutOfTheRow", Share, Move::Previous, Hold}),
    [](const testing::TestParamInfo<MoveCase>& test) { return test.param.name; });

TEST(ButtonFocus, StartsOnTheLargestTargetAndAloneGoesNowhere) {
    EXPECT_EQ(ButtonFocus::Largest(kScreen), Hold);
    const std::vector<PixelRect> alone{kScreen[Shop]};
    for (const Move move : {Move::Up, Move::Down, Move::Left, Move::Right, Move::Next, Move::Previous})
        EXPECT_EQ(ButtonFocus::Step(alone, 0, move), 0u);
}
}  // namespace
