/*
 * Checks how the ship's upgrade table reaches the ship: Setup and purchases push the value of each
 * track's highest owned level into PlayerControl, light the row's bars and show the matching
 * engine pieces. The tests first arrange the owned levels, then call Setup, click buy or load a
 * record, and read the ship back. One group starts from the plain game fixture to watch the first,
 * scheduled Setup. The last loads records that do not fit the table.
 */
#include <gmock/gmock.h>

#include "ShopFixture.hpp"
#include "game/core/PlayerInfo.hpp"
#include "game/player/ModelControls.hpp"
#include "game/player/PlayerControl.hpp"

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {
class ShipTable : public ShopFixture {
protected:
    PlayerControl& pc() { return *PlayerControl::instance; }
    ModelControls& model() { return *scene().FindComponent<ModelControls>(); }

    // Gives the ship model engine pieces for levels 1 to 3 of both engines, all shown.
    void GiveEnginePieces() {
        // Part 0 is the main engine and part 1 the side engine, the order in which Shown takes its
        // argument.
        model().parts.resize(2);
        for (ModelControls::Part& part : model().parts)
            for (std::vector<GameObject*>* pieces : {&part.objects1, &part.objects2, &part.objects3})
                *pieces = {&scene().CreateObject("piece"), &scene().CreateObject("piece")};
    }
    // Which of the three levels' pieces of an engine are shown.
    std::vector<bool> Shown(int engine) {
        const ModelControls::Part& part = model().parts[static_cast<std::size_t>(engine)];
        std::vector<bool> shown;
        // A level counts as shown only when both its pieces are, so a half-switched level reads as
        // hidden. GiveEnginePieces must have run, since front and back need a non-empty list.
        for (const std::vector<GameObject*>* pieces : {&part.objects1, &part.objects2, &part.objects3})
            shown.push_back(pieces->front()->ActiveSelf() && pieces->back()->ActiveSelf());
        return shown;
    }
    std::vector<bool> Owned(const Upgrade& track) {
        std::vector<bool> owned;
        for (const Upgrade::UpgradeSpecs& level : track.specs) owned.push_back(level.unlocked);
        return owned;
    }
};
}  // namespace

TEST_F(ShipTable, AFreshTableShowsDarkBarsBareEnginesAndGivesTheShipItsLevelZeroValues) {
    GiveEnginePieces();
    ship().Setup();
    // Level 0 is owned here yet lights no bar: ship rows count levels above the base, while
    // power-up rows count every owned level.
    for (int what = 0; what < UpgradesControl::kTracks; ++what) EXPECT_EQ(LitBars(Item(Table::Ship, what)), 0) << what;
    EXPECT_THAT(Shown(0), ElementsAre(false, false, false));
    EXPECT_THAT(Shown(1), ElementsAre(false, false, false));
    EXPECT_EQ(pc().maxMoveSpeed, ship().mainSpeed.specs[0].value);
    EXPECT_EQ(pc().sideSpeedDecreseMult, ship().sideSpeed.specs[0].value);
    EXPECT_EQ(pc().maxRotSide, 15.0f);
}

TEST_F(ShipTable, BuyingTheFirstMainSpeedLevelLightsOneBarAndShowsTheFirstEnginePieces) {
    GiveEnginePieces();
    ship().Setup();
    ClickBuy(Table::Ship, 0);
    EXPECT_EQ(LitBars(ship().mainSpeedItem), 1);
    EXPECT_TRUE(ship().mainSpeedItem.progresBars[0]->IsEnabled());
    EXPECT_THAT(Shown(0), ElementsAre(true, false, false));
    EXPECT_THAT(Shown(1), ElementsAre(false, false, false));
    EXPECT_EQ(pc().maxMoveSpeed, ship().mainSpeed.specs[1].value);
}

TEST_F(ShipTable, EveryTrackPushesTheValueOfItsOwnHighestLevelIntoTheShip) {
    // Indexes follow the order of the checks below: main, side, back and start speed, hull
    // strength, bottom line. Neighbouring tracks have different levels, so bars taken from the
    // track next door would show.
    const std::array<int, UpgradesControl::kTracks> levels{3, 1, 2, 0, 3, 1};
    for (int what = 0; what < UpgradesControl::kTracks; ++what) Own(Track(Table::Ship, what), levels[what]);
    ship().Setup();
    auto value = [&](const Upgrade& track, int level) { return track.specs[static_cast<std::size_t>(level)].value; };
    EXPECT_EQ(pc().maxMoveSpeed, value(ship().mainSpeed, 3));
    EXPECT_EQ(pc().sideSpeedDecreseMult, value(ship().sideSpeed, 1));
    EXPECT_EQ(pc().backSpeedDecreseMult, value(ship().backSpeed, 2));
    EXPECT_EQ(pc().increseMoveSpeedStep, value(ship().startSpeed, 0));
    EXPECT_EQ(pc().health, value(ship().hullStrength, 3));
    EXPECT_EQ(pc().bottomLineLimit, value(ship().bottomLine, 1));
    for (int what = 0; what < UpgradesControl::kTracks; ++what)
        EXPECT_EQ(LitBars(Item(Table::Ship, what)), levels[what]) << what;
}

namespace {
class ShipStartUp : public GameFixture {};
}  // namespace

TEST_F(ShipStartUp, WaitsForTheShipThenSetsItself) {
    UpgradesControl& ship = *scene().FindComponent<UpgradesControl>();
    // Unlocked before Setup has run, so the value pushed later can be told from the ship's own
    // default.
    ship.mainSpeed.specs[1].unlocked = true;
    EXPECT_TRUE(ship.IsScheduled("Setup"));
    Tick();
    // One frame is too early: the ship still has the speed of a default PlayerControl and the row
    // has no price.
    EXPECT_EQ(PlayerControl::instance->maxMoveSpeed, PlayerControl{}.maxMoveSpeed);
    EXPECT_EQ(ship.mainSpeedItem.cost->Text(), "");
    RunFor(0.1f);
    EXPECT_EQ(PlayerControl::instance->maxMoveSpeed, ship.mainSpeed.specs[1].value);
    EXPECT_EQ(ship.mainSpeedItem.cost->Text(), std::to_string(ship.mainSpeed.specs[2].cost));
    // The scheduled call does not repeat; it is gone once Setup has done its work.
    EXPECT_FALSE(ship.IsScheduled("Setup"));
}

namespace {
struct YawCase {
    int levels;   // in the track
    int highest;  // owned level, -1 for none
    float maxRotSide;
};

class SideSpeedYaw : public ShipTable, public ::testing::WithParamInterface<YawCase> {};
}  // namespace

TEST_P(SideSpeedYaw, TheLevelAloneSetsTheLargestYaw) {
    // The fill value reaches only levels added by the resize, so the loop below sets the existing
    // ones too. With 99 everywhere, the yaw cannot come from a level's value.
    ship().sideSpeed.specs.resize(static_cast<std::size_t>(GetParam().levels), {false, 100, 99.0f});
    for (Upgrade::UpgradeSpecs& level : ship().sideSpeed.specs) level.value = 99.0f;
    Own(ship().sideSpeed, GetParam().highest);
    // 33 belongs to no level, so finding it afterwards means that Setup left the yaw alone.
    pc().maxRotSide = 33.0f;
    ship().Setup();
    EXPECT_EQ(pc().maxRotSide, GetParam().maxRotSide);
    // The row has three bars: -1 clamps to none lit and level 4 to three.
    EXPECT_EQ(LitBars(ship().sideSpeedItem), std::clamp(GetParam().highest, 0, 3));
}

// Levels 0 to 3 give 15, 25, 35 and 45 degrees. Owning nothing, or a level past 3, keeps the 33
// set beforehand.
INSTANTIATE_TEST_SUITE_P(Levels, SideSpeedYaw,
                         ::testing::Values(YawCase{4, 0, 15.0f}, YawCase{4, 1, 25.0f}, YawCase{4, 2, 35.0f},
                                           YawCase{4, 3, 45.0f}, YawCase{4, -1, 33.0f}, YawCase{5, 4, 33.0f}));

namespace {
// The flags in the record, and the flags the live track should have after loading it.
struct SavedTrack {
    std::vector<bool> saved;
    std::vector<bool> owned;
};

class ShipRecord : public ShipTable, public ::testing::WithParamInterface<SavedTrack> {};
}  // namespace

// A record that does not match the live table comes from another version or a damaged file:
// it may neither break the prefix of owned levels (the next purchase would land beyond the
// table) nor strip the ship of its base level.
TEST_P(ShipRecord, IsTakenAsFarAsItFitsAndKeepsTheOwnedLevelsAPrefix) {
    // Both tracks own level 1 before the load. That shows whether a record takes a level away, and
    // that a track missing from the record keeps what it had.
    ship().mainSpeed.specs[1].unlocked = true;
    ship().backSpeed.specs[1].unlocked = true;
    CarUpgradesSave record;
    record.taxiUpgrades.upgrade = {{GetParam().saved, "mainSpeed"}, {{true}, "sideSpeed"}};
    ship().LoadSave(record);
    EXPECT_THAT(Owned(ship().mainSpeed), ElementsAreArray(GetParam().owned));
    EXPECT_THAT(Owned(ship().backSpeed), ElementsAre(true, true, false, false));  // not in the record

    const int highest = ship().mainSpeed.GetElementNumber();
    ClickBuy(Table::Ship, 0);
    // The purchase must land right after the prefix; at index 3 the four-level track is full and
    // the click changes nothing.
    EXPECT_EQ(ship().mainSpeed.GetElementNumber(), std::min(highest + 1, 3));
}

// Of six saved flags the first four are used. {true, false, true, true} stops at the gap and
// leaves level 0, dropping the live level 1. {false, true, true} still keeps the base level. An
// empty list changes nothing, so levels 0 and 1 stay.
INSTANTIATE_TEST_SUITE_P(Records, ShipRecord,
                         ::testing::Values(SavedTrack{{true, true, true, true, true, true}, {true, true, true, true}},
                                           SavedTrack{{true, false}, {true, false, false, false}},
                                           SavedTrack{{true, true, true}, {true, true, true, false}},
                                           SavedTrack{{true, false, true, true}, {true, false, false, false}},
                                           SavedTrack{{false, true, true}, {true, false, false, false}},
                                           SavedTrack{{}, {true, true, false, false}}));
