#include <array>
#include <cmath>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "GameFixture.hpp"
#include "game/content/Game.hpp"
#include "game/core/DailyLane.hpp"
#include "game/core/GameInfo.hpp"
#include "game/core/GameMngr.hpp"
#include "game/core/GameSettings.hpp"
#include "game/player/PlayerControl.hpp"
#include "game/save/DailyRecords.hpp"
#include "game/save/SaveManager.hpp"
#include "game/shop/GameUpgradesControl.hpp"
#include "game/shop/UpgradesControl.hpp"
#include "game/world/GhostShip.hpp"
#include "platform/core/Random.hpp"
#include "platform/render/MeshRenderer.hpp"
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
        game()
            .HoldButton()
            .Parent()
            ->FindChild("holdLayer")
            ->FindChild("services")
            ->FindChild("dailyLane")
            ->GetComponent<Button>()
            ->Click();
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

// The day's best attempt flies beside the next one: at every sample of its path the ghost is
// where that attempt's ship was (the path kept at 20 a second, met in the frame each sample was
// taken), and where that attempt crashed the ghost fades out.
TEST_F(DailyLaneRun, TheGhostFliesTheBestAttemptsPathAndFadesWhereItCrashed) {
    constexpr int kFrames = 150;
    auto steer = [this](int frame) {
        const float x = frame < kFrames / 2 ? 0.1f : 0.9f;
        input->SetPointer(
            true, {x * static_cast<float>(scene().Screen().width), 0.3f * static_cast<float>(scene().Screen().height)});
    };
    MakeShipUntouchable();
    TapDaily();
    std::vector<glm::vec3> flown{game().Ship().transform().Position()};
    for (int frame = 1; frame < kFrames; ++frame) {
        steer(frame);
        Tick();
        flown.push_back(game().Ship().transform().Position());
    }
    input->ReleasePointer();
    Crash();
    const std::vector<glm::vec3>& path = Record(kToday)->ghost;
    ASSERT_GE(path.size(), static_cast<std::size_t>(kFrames / 3));

    GhostShip& ghost = *scene().FindComponent<GhostShip>();
    EXPECT_FALSE(ghost.Flying());
    TapDaily();
    ASSERT_TRUE(ghost.Flying());
    const double again = scene().Time().time - kDelta;
    int met = 0;
    float moved = 0.0f;
    for (int frame = 1; frame < kFrames + 90; ++frame) {
        Tick();
        const double samples = (scene().Time().time - again) * GhostShip::kRate;
        const double nearest = std::round(samples);
        if (frame < kFrames && std::abs(samples - nearest) < 1e-3) {
            EXPECT_LT(glm::distance(ghost.transform().Position(), flown[static_cast<std::size_t>(frame)]), 0.01f)
                << "at sample " << nearest;
            moved = std::max(moved, glm::distance(flown[static_cast<std::size_t>(frame)], flown.front()));
            ++met;
        }
        const float past =
            static_cast<float>(scene().Time().time - again) - static_cast<float>(path.size() - 1) / GhostShip::kRate;
        const float alpha = ghost.gameObject().GetComponentInChildren<MeshRenderer>()->Tint().a;
        if (past > 0.1f && past < 0.9f) {
            EXPECT_LT(alpha, GhostShip::kAlpha);
            EXPECT_GT(alpha, 0.0f);
            EXPECT_LT(glm::distance(ghost.transform().Position(), path.back()), 1e-4f);  // where it crashed
        }
        if (past > GhostShip::kFade + 0.1f) {
            EXPECT_FALSE(ghost.Flying());
        }
    }
    EXPECT_GE(met, kFrames / 3 - 1);
    EXPECT_GT(moved, 1.0f);  // the path went somewhere
    Crash();
}

// Switched off in the settings, no ghost flies.
TEST_F(DailyLaneRun, NoGhostWhenTheSettingsSayNone) {
    TapDaily();
    RunFor(1.0f);
    Crash();
    GameSettings.ghost = false;
    TapDaily();
    EXPECT_FALSE(scene().FindComponent<GhostShip>()->Flying());
    Crash();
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
