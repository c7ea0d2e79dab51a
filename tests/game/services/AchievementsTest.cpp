/*
 * Drives a running game through GameFixture and checks that achievements unlock at the right
 * moment, are written to the save with date and progress, and are announced in a toast. Earning
 * holds the helpers that start runs, deliver men, change stages and buy upgrades. A table of cases
 * pairs an achievement with a short script built from those helpers, and one parameterised test
 * runs each script between a check that the entry is locked and a check that it is unlocked. A
 * last test relaunches the game to show that an unlocked entry survives and stays silent.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "GameFixture.hpp"
#include "game/core/AchievementList.hpp"
#include "game/core/GameEvents.hpp"
#include "game/core/GameInfo.hpp"
#include "game/core/GameMngr.hpp"
#include "game/core/PlayerInfo.hpp"
#include "game/level/LevelGeneration.hpp"
#include "game/player/PlayerControl.hpp"
#include "game/save/SaveManager.hpp"
#include "game/shop/GameUpgradesControl.hpp"
#include "game/shop/UpgradesControl.hpp"
#include "game/world/Pool.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"

namespace AL = AchievementList;
using ::testing::Contains;

namespace {
// The whole game as a player meets it, with what a player does to earn each achievement: things
// put on the ship are met in the next frame's trigger pass.
class Earning : public GameFixture {
public:
    using GameFixture::game;
    using GameFixture::PlaceOnShip;
    using GameFixture::RunFor;
    using GameFixture::scene;
    using GameFixture::Tick;

    void StartRun() {
        PressHold();
        Tick();
    }
    // The protection is set up before the launch, so cases that fly for seconds or minutes are not
    // cut short by a hit.
    void SafeRun() {
        MakeShipUntouchable();
        StartRun();
    }
    void SpawnOnShip(GameObject& pool) {
        Pool::Spawn(pool.Child(0), *game().Level().levelObstacles, game().Ship().transform().Position());
        Tick();
    }
    // A station takes `men` off the ship.
    void Deliver(int men) {
        // The count is written straight into the run's state, so no pickups are needed, and it has
        // to be there before the tick in which the ship meets the station.
        GameInfo.curSpaceMans = men;
        PlaceOnShip("warpStation");
        Tick();
    }
    // The run's stage timer runs out and the next stage, `stage` of LevelGeneration::stages, comes
    // up with its header.
    void NextStage(int stage) {
        // The scripted draw must be queued before NextStage() is called, since that draw is what
        // makes the stage choice predictable.
        ScriptRandom({static_cast<double>(stage)});
        game().Manager().NextStage();
        RunFor(6.0f);
    }
    // Through the shop's buy buttons, every level of every track.
    void BuyEverything() {
        // Buying goes through the hold screen's shop button, so this is called without a run under
        // way. The large balance keeps prices from stopping the purchases.
        PlayerInfo.totalMoney = 1'000'000'000;
        game().HoldButton().FindChild("shop")->GetComponent<Button>()->Click();
        const UpgradesControl& ship = *scene().FindComponent<UpgradesControl>();
        const GameUpgradesControl& powerUps = *GameUpgradesControl::instance;
        // Nine tracks get eight presses each, whatever their length. A track needing more than
        // eight purchases would be left unfinished, so raise the count if one grows that long.
        for (const ShopItem* item : {&ship.mainSpeedItem, &ship.sideSpeedItem, &ship.backSpeedItem,
                                     &ship.startSpeedItem, &ship.hullStrengthItem, &ship.bottomLineItem,
                                     &powerUps.shieldItem, &powerUps.magnetItem, &powerUps.scoreMultItem})
            for (int press = 0; press < 8; ++press)
                item->cost->gameObject().Parent()->FindChild("buy")->GetComponent<Button>()->Click();
    }
    // Looks the entry up through game() on each call, so after Relaunch() it reads the relaunched
    // game's save. The index is not range-checked here.
    const AchievementsSave::Entry& Entry(int index) {
        return game().Saves().records.achievements.entries[static_cast<std::size_t>(index)];
    }
};

struct EarnCase {
    AL::Index achievement;
    // A plain function pointer, so the scripts cannot capture anything. They also live outside the
    // fixture, which is why Earning makes its helpers and the inherited ones public.
    void (*play)(Earning&);
};

// GoogleTest finds this by argument-dependent lookup to name the case in failure messages, so it
// has to stay in the same namespace as EarnCase.
void PrintTo(const EarnCase& c, std::ostream* out) { *out << AL::kAll[c.achievement].id; }

class Earn : public Earning, public ::testing::WithParamInterface<EarnCase> {};
}  // namespace

// Each achievement is earned the moment the player does what it asks, and says so in its toast.
TEST_P(Earn, ComesWithItsMomentAndItsToast) {
    std::vector<int> told;
    bool toastUp = true;
    Tick();
    // The toast is examined inside the callback, so it must already carry its text when the event
    // reaches this listener, not a frame later. Every unlock is checked, including others a script
    // earns on the way. The connection is declared after the locals it refers to and so is
    // destroyed before them.
    const Connection listening =
        scene().FindComponent<GameEvents>()->achievementUnlocked.Connect([this, &told, &toastUp](int index) {
            told.push_back(index);
            const GameObject* toast = scene().Find("achievementToast");
            toastUp = toastUp && toast &&
                      toast->FindChild("message")->GetComponent<Label>()->Text().starts_with("Achievement: ");
        });
    RunFor(0.2f);
    // Without this, a case could pass on an achievement that was unlocked before its script ran.
    ASSERT_FALSE(Entry(GetParam().achievement).Unlocked());
    GetParam().play(*this);
    const Achievement& achievement = AL::kAll[GetParam().achievement];
    EXPECT_TRUE(Entry(GetParam().achievement).Unlocked());
    EXPECT_EQ(Entry(GetParam().achievement).unlocked, kToday);
    // Progress must equal the target exactly, even when a script overshoots it, as the score cases
    // do.
    EXPECT_EQ(Entry(GetParam().achievement).progress, achievement.target);
    // Contains, because one script may earn several achievements. It also covers the case of no
    // event at all, where toastUp would simply stay true.
    EXPECT_THAT(told, Contains(GetParam().achievement));
    EXPECT_TRUE(toastUp);
}

// The last argument names each case by its achievement id, so ids must be unique and valid in a
// GoogleTest name.
INSTANTIATE_TEST_SUITE_P(
    Achievements, Earn,
    ::testing::Values(
        EarnCase{AL::kFirstFare,
                 [](Earning& g) {
                     g.StartRun();
                     g.Deliver(1);
                 }},
        EarnCase{AL::kFullHouse,
                 [](Earning& g) {
                     g.StartRun();
                     // Four are already aboard, so the man spawned next is the fifth.
                     GameInfo.curSpaceMans = 4;
                     g.SpawnOnShip(*g.game().Level().manHolder);
                 }},
        EarnCase{AL::kBigFare,
                 [](Earning& g) {
                     g.StartRun();
                     GameInfo.curMultiplayer = 2.0f;  // five men at 10 each, doubled: 100
                     g.Deliver(5);
                 }},
        EarnCase{AL::kFerryman,
                 [](Earning& g) {
                     g.StartRun();
                     for (int station = 0; station < 19; ++station) g.Deliver(5);
                     EXPECT_FALSE(g.Entry(AL::kFerryman).Unlocked());  // 95 of 100
                     g.Deliver(5);
                 }},
        EarnCase{AL::kGraduate,
                 [](Earning& g) {
                     g.SafeRun();  // a first launch: the flight school
                     g.RunFor(1.0f);
                     g.NextStage(0);
                 }},
        EarnCase{AL::kAsteroids,
                 [](Earning& g) {
                     // Set before the launch so that the run skips the flight school, which the
                     // kGraduate case relies on getting.
                     PlayerInfo.tutorialWas = true;
                     g.SafeRun();
                     g.NextStage(1);
                 }},
        EarnCase{AL::kWarp,
                 [](Earning& g) {
                     PlayerInfo.tutorialWas = true;
                     g.SafeRun();
                     g.NextStage(2);
                 }},
        EarnCase{AL::kBattle,
                 [](Earning& g) {
                     PlayerInfo.tutorialWas = true;
                     g.SafeRun();
                     g.NextStage(3);
                 }},
        EarnCase{AL::kTenThousand,
                 [](Earning& g) {
                     PlayerInfo.tutorialWas = true;
                     g.SafeRun();
                     // At 6000 a second, 1.5 seconds give about 9000 points, still short, and 0.3
                     // more bring about 10800.
                     GameInfo.pointsPerSecond = 6000.0f;
                     g.RunFor(1.5f);
                     EXPECT_FALSE(g.Entry(AL::kTenThousand).Unlocked());
                     g.RunFor(0.3f);
                 }},
        EarnCase{AL::kHundredThousand,
                 [](Earning& g) {
                     PlayerInfo.tutorialWas = true;
                     g.SafeRun();
                     GameInfo.pointsPerSecond = 60000.0f;
                     g.RunFor(1.8f);
                 }},
        EarnCase{AL::kLongHaul,
                 [](Earning& g) {
                     g.SafeRun();
                     // Brackets the threshold: still locked after 599 seconds, unlocked by about
                     // 600.5.
                     g.RunFor(599.0f);
                     EXPECT_FALSE(g.Entry(AL::kLongHaul).Unlocked());
                     g.RunFor(1.5f);
                 }},
        EarnCase{AL::kCloseCall,
                 [](Earning& g) {
                     // StartRun rather than SafeRun, because the obstacle has to hit. The shield
                     // must be picked up first, and the run still going afterwards shows it took
                     // the blow.
                     g.StartRun();
                     g.SpawnOnShip(*g.game().Level().shieldsHolder);
                     g.PlaceOnShip("obstacle");
                     g.Tick(2);
                     EXPECT_TRUE(g.game().Manager().generateStarted);
                 }},
        EarnCase{AL::kTuneUp,
                 [](Earning& g) {
                     g.game().HoldButton().FindChild("shop")->GetComponent<Button>()->Click();
                     const UpgradesControl& ship = *g.scene().FindComponent<UpgradesControl>();
                     ship.mainSpeedItem.cost->gameObject().Parent()->FindChild("buy")->GetComponent<Button>()->Click();
                 }},
        EarnCase{AL::kTopOfTheLine, [](Earning& g) { g.BuyEverything(); }},
        EarnCase{AL::kRegular,
                 [](Earning& g) {
                     // Each pass is a whole run ended by a crash; the next StartRun needs the hold
                     // screen back.
                     for (int run = 0; run < 25; ++run) {
                         g.StartRun();
                         g.PlaceOnShip("obstacle");
                         g.Tick(2);
                         g.RunFor(3.0f);  // the restart, back to the hold screen
                     }
                 }}),
    [](const auto& row) { return std::string(AL::kAll[row.param.achievement].id); });

// What was earned stays earned in the save, and is not earned (nor told) a second time.
TEST_F(Earning, AnEarnedAchievementIsKeptAndNotEarnedAgain) {
    StartRun();
    Deliver(1);
    ASSERT_TRUE(Entry(AL::kFirstFare).Unlocked());
    Relaunch();
    int told = 0;
    Tick();
    // Connected after the relaunch, so it listens to the new scene's events. It counts any
    // achievement, so the second delivery must not earn a different one either.
    const Connection listening =
        scene().FindComponent<GameEvents>()->achievementUnlocked.Connect([&told](int) { ++told; });
    EXPECT_TRUE(Entry(AL::kFirstFare).Unlocked());
    // Lets the relaunched game get through loading before the hold screen is pressed.
    RunFor(5.5f);
    StartRun();
    Deliver(1);
    EXPECT_EQ(told, 0);
}
