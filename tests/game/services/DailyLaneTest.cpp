#include <array>

#include <gtest/gtest.h>

#include "GameFixture.hpp"
#include "game/content/Game.hpp"
#include "game/core/DailyLane.hpp"
#include "game/core/GameInfo.hpp"
#include "game/core/GameMngr.hpp"
#include "game/player/PlayerControl.hpp"
#include "game/save/DailyRecords.hpp"
#include "game/save/SaveManager.hpp"
#include "game/shop/GameUpgradesControl.hpp"
#include "game/shop/UpgradesControl.hpp"
#include "platform/core/Random.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/Button.hpp"

namespace {
class DailyLaneRun : public GameFixture {
protected:
    void SetUp() override {
        Build();
        RunFor(6.0f);  // past the load screen
    }
    // Taps the hold screen's Daily button, as a player does.
    void TapDaily() {
        game().HoldButton().Parent()->FindChild("dailyLane")->GetComponent<Button>()->Click();
        Tick();
    }
    // Ends the run under way and lets its end play out back to the hold screen.
    void Crash() {
        game().Ship().ObstacleHit(game().Ship().gameObject());
        RunFor(4.0f);
    }
    const DailyRecords::Day* Record(const DateTime& day) {
        return game().Saves().records.daily.Find(DailyLane::Day(day));
    }
    UpgradesControl& Ship() { return *scene().FindComponent<UpgradesControl>(); }
};
}  // namespace

// The lane is everyone's: the player's own engines stay in the garage for it, and come back for
// the next normal run; the run counts for today's record and nowhere else.
TEST_F(DailyLaneRun, FliesTheStockShipAndCountsForToday) {
    UpgradesControl& ship = Ship();
    ship.mainSpeed.specs[1].unlocked = true;
    ship.Setup();
    GameUpgradesControl::instance->shield.specs[1].unlocked = true;
    ASSERT_GT(ship.mainSpeed.GetValue(), ship.mainSpeed.StockValue());

    TapDaily();
    ASSERT_TRUE(game().Manager().generateStarted);
    EXPECT_EQ(game().Ship().maxMoveSpeed, ship.mainSpeed.StockValue());
    EXPECT_EQ(GameUpgradesControl::instance->Duration(0), GameUpgradesControl::instance->shield.StockValue());
    RunFor(3.0f);
    const int score = GameInfo.curScore;
    Crash();
    const DailyRecords::Day* today = Record(kToday);
    ASSERT_TRUE(today);
    EXPECT_EQ(today->tries, 1);
    EXPECT_EQ(today->best, score);
    EXPECT_EQ(game().Ship().maxMoveSpeed, ship.mainSpeed.GetValue());
    EXPECT_EQ(GameUpgradesControl::instance->Duration(0), GameUpgradesControl::instance->shield.GetValue());

    // A normal run is the player's own, and no try at the lane.
    PressHold();
    EXPECT_EQ(game().Ship().maxMoveSpeed, ship.mainSpeed.GetValue());
    Crash();
    EXPECT_EQ(Record(kToday)->tries, 1);
}

// The day's lane is the same whatever was flown before it: the draws from its start repeat.
TEST_F(DailyLaneRun, TheSameDayStartsTheSameLaneEachTime) {
    auto draws = [this] {
        std::array<int, 6> seen{};
        for (int& draw : seen) draw = scene().Rand().Range(0, 1 << 30);
        return seen;
    };
    TapDaily();
    const std::array<int, 6> first = draws();
    Crash();
    PressHold();  // a normal run between the two
    RunFor(2.0f);
    Crash();
    TapDaily();
    EXPECT_EQ(draws(), first);
    RunFor(2.0f);
    Crash();
    EXPECT_EQ(Record(kToday)->tries, 2);
}

// A clock set back or forward flies another day's lane and adds to that day alone: no stored
// best of another day changes, and the best of a day is its best attempt, not its last.
TEST_F(DailyLaneRun, AClockSetBackOrForwardTouchesOnlyTheDayItFlies) {
    TapDaily();
    RunFor(5.0f);
    Crash();
    const DailyRecords::Day today = *Record(kToday);

    clock->Set(kToday.AddDays(-1));
    TapDaily();
    Crash();
    clock->Set(kToday.AddDays(3));
    TapDaily();
    RunFor(1.0f);
    Crash();
    clock->Set(kToday);
    TapDaily();
    Crash();  // a worse attempt at today's lane

    EXPECT_EQ(Record(kToday)->best, today.best);
    EXPECT_EQ(Record(kToday)->tries, 2);
    ASSERT_TRUE(Record(kToday.AddDays(-1)));
    EXPECT_EQ(Record(kToday.AddDays(-1))->tries, 1);
    ASSERT_TRUE(Record(kToday.AddDays(3)));
    EXPECT_EQ(Record(kToday.AddDays(3))->tries, 1);
    EXPECT_FALSE(Record(kToday.AddDays(1)));

    // And the records outlive the launch.
    Relaunch();
    RunFor(1.0f);
    EXPECT_EQ(Record(kToday)->best, today.best);
    EXPECT_EQ(Record(kToday.AddDays(3))->tries, 1);
}

TEST(DailyRecords, KeepTheLatestDaysAndIgnoreWhatIsNoDay) {
    DailyRecords records;
    const DateTime first = *DailyLane::ParseDay("2027-01-01");
    for (std::size_t i = 0; i <= DailyRecords::kDaysKept; ++i)
        records.Attempt(DailyLane::Day(first.AddDays(static_cast<int>(i))), 10);
    EXPECT_EQ(records.Days().size(), DailyRecords::kDaysKept);
    EXPECT_FALSE(records.Find("2027-01-01"));  // the earliest went
    EXPECT_TRUE(records.Find("2027-01-02"));
    records.Attempt("2027-02-30", 99);
    records.Attempt("yesterday", 99);
    EXPECT_EQ(records.Days().size(), DailyRecords::kDaysKept);
    records.Attempt("2027-01-02", 5);
    EXPECT_EQ(records.Find("2027-01-02")->best, 10);
    EXPECT_EQ(records.Find("2027-01-02")->tries, 2);
}

// The record is read field by field as the rest of the save is: a day that is no date is left out
// and said, a number out of range brought into it, and the other days stand.
TEST_F(GameFixture, ADamagedDailyRecordKeepsItsSoundDays) {
    store = std::make_unique<SaveStore>(folder.Path(), *clock);
    store->Save({{"DailyLanes",
                  {{"version", 1},
                   {"days",
                    {{{"day", 20261223}, {"best", 1200}, {"tries", 3}},
                     {{"day", 20260230}, {"best", 50}, {"tries", 1}},
                     {{"day", 20261224}, {"best", -5}, {"tries", 2}}}}}}});
    Build();
    RunFor(1.0f);
    const DailyRecords& daily = game().Saves().records.daily;
    ASSERT_EQ(daily.Days().size(), 2u);
    EXPECT_EQ(daily.Find("2026-12-23")->best, 1200);
    EXPECT_EQ(daily.Find("2026-12-23")->tries, 3);
    EXPECT_EQ(daily.Find("2026-12-24")->best, 0);
    bool said = false;
    for (const std::string& line : log.Lines()) said |= line.find("20260230 is no date") != std::string::npos;
    EXPECT_TRUE(said);
}
