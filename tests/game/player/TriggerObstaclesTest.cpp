/*
 * Puts objects on the ship during a run and checks what the contact does: men boarding and paying,
 * cash, power-ups, and the crash that ends the run. The order is the same throughout: start the
 * run, set the state or the scripted draws, place the object, then tick so that the trigger pass
 * meets it. Results are read from the GameInfo and PlayerInfo globals, the sounds playing, the
 * notices and the ship's model. Contacts holds the shared steps, and the parameterised suites
 * derive from it to run one scenario over several numbers.
 */
#include <string_view>

#include "GameFixture.hpp"
#include "game/audio/AudioCollectManager.hpp"
#include "game/core/GameEvents.hpp"
#include "game/core/GameInfo.hpp"
#include "game/core/GameMngr.hpp"
#include "game/core/PlayerInfo.hpp"
#include "game/level/LevelGeneration.hpp"
#include "game/level/Warp.hpp"
#include "game/player/ModelControls.hpp"
#include "game/player/PlayerControl.hpp"
#include "game/player/TriggerObstacles.hpp"
#include "game/shop/GameUpgradesControl.hpp"
#include "game/ui/UIManager.hpp"
#include "game/world/Pool.hpp"
#include "game/world/WarpObstacle.hpp"
#include "platform/audio/SoundClip.hpp"
#include "platform/audio/SoundSource.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ProgressIndicator.hpp"

namespace {
// A run in progress with the ship at its start; things are put where the ship is and met in
// the next frame's trigger pass. Obstacles act on a continuing contact, from the pass after.
class Contacts : public GameFixture {
protected:
    PlayerControl& pc() { return game().Ship(); }
    ModelControls& model() { return *pc().taxi; }
    LevelGeneration& lg() { return game().Level(); }
    AudioCollectManager& audio() { return *AudioCollectManager::instance; }

    void StartRun() {
        PressHold();
        Tick();
    }
    // The first free object of a pool, spawned on the ship.
    GameObject& SpawnOnShip(GameObject& holder) {
        GameObject& pooled = holder.Child(0);
        // Spawning takes the object out of its holder, so the holder must have one left, and a
        // test can tell from Parent() whether the object has gone back.
        Pool::Spawn(pooled, *lg().levelObstacles, pc().transform().Position());
        return pooled;
    }
    void Crash() {
        PlaceOnShip("obstacle");
        Tick(2);
    }
    static bool Plays(const std::vector<SoundSource*>& pool, std::string_view clip) {
        // A source without a clip is passed over before its name is read. Names are compared by
        // content, not by pointer.
        for (const SoundSource* source : pool)
            if (source->IsPlaying() && source->Clip() && source->Clip()->Name() == clip) return true;
        return false;
    }
    static bool AnyPlays(const std::vector<SoundSource*>& pool) {
        for (const SoundSource* source : pool)
            if (source->IsPlaying()) return true;
        return false;
    }
    // How many notices of the pool of that name are up, and the text of the first cash notice.
    int NoticesUp(const char* pool) {
        // The name must be that of an object in the scene, since the result is dereferenced at
        // once.
        const GameObject& notices = *scene().Find(pool);
        int up = 0;
        for (std::size_t i = 0; i < notices.ChildCount(); ++i) up += notices.Child(i).ActiveSelf() ? 1 : 0;
        return up;
    }
    std::string FirstCashNotice() { return scene().Find("cashNotices")->Child(0).GetComponent<Label>()->Text(); }
    std::string ShownMult() { return game().Ui().curVisibleMult->Text(); }
    glm::vec4 ShownMultColor() { return game().Ui().curVisibleMult->Color(); }
};

struct BoardingCase {
    bool warp;  // the warp stage's man, out for the shot time
    int aboard;
    int after;
    bool taken;
};

class Boarding : public Contacts, public ::testing::WithParamInterface<BoardingCase> {};

TEST_P(Boarding, TakesASpaceManWhileASeatIsFreeAndRefusesTheSixth) {
    StartRun();
    GameInfo.curSpaceMans = GetParam().aboard;
    GameObject* pool = GetParam().warp ? lg().warpLogick->spaceMansHolder : lg().manHolder;
    GameObject& man = SpawnOnShip(*pool);
    if (GetParam().warp) man.GetComponent<WarpObstacle>()->Spawn(2.0f);
    Tick();
    EXPECT_EQ(GameInfo.curSpaceMans, GetParam().after);
    // A man taken is switched off and put back under his holder; a man refused stays active in the
    // lane.
    EXPECT_EQ(man.ActiveSelf(), !GetParam().taken);
    EXPECT_EQ(man.Parent() == pool, GetParam().taken);
    EXPECT_EQ(Plays(audio().ASArray, "pickup"), GetParam().taken);
    EXPECT_EQ(Plays(audio().ASArray, "refusal"), !GetParam().taken);
    EXPECT_EQ(NoticesUp("manCollected"), GetParam().taken ? 1 : 0);
    EXPECT_EQ(NoticesUp("cantManCollected"), GetParam().taken ? 0 : 1);
}

// The ship has five seats: with 4 aboard the next man makes 5, with 5 aboard he is refused and the
// count stays. The warp stage's men follow the same limit.
INSTANTIATE_TEST_SUITE_P(Seats, Boarding,
                         ::testing::Values(BoardingCase{false, 0, 1, true}, BoardingCase{false, 4, 5, true},
                                           BoardingCase{false, 5, 5, false}, BoardingCase{true, 0, 1, true},
                                           BoardingCase{true, 5, 5, false}));

struct StationCase {
    int aboard;
    int paid;
};

class StationPay : public Contacts, public ::testing::WithParamInterface<StationCase> {};

TEST_P(StationPay, PaysEachManAtTheStageMultiplierAndEmptiesTheShip) {
    StartRun();
    GameInfo.curSpaceMans = GetParam().aboard;
    GameInfo.curMultiplayer = 1.4f;
    int deliveries = 0;
    // Declared after the counter that its listener refers to, so it is destroyed first.
    const Connection delivered =
        scene().FindComponent<GameEvents>()->spaceMansDelivered.Connect([&](int, int) { ++deliveries; });
    SpawnOnShip(*lg().stationsHolder);
    Tick();
    // An empty ship at a station sends no delivery event, earns nothing and plays no cash sound.
    EXPECT_EQ(deliveries, GetParam().aboard > 0 ? 1 : 0);
    EXPECT_EQ(GameInfo.curMoney, GetParam().paid);
    EXPECT_EQ(GameInfo.curSpaceMans, 0);
    EXPECT_EQ(GameInfo.spaceMansPerRun, GetParam().aboard);
    EXPECT_EQ(AnyPlays(audio().ASCash), GetParam().aboard > 0);
}

// A man is worth 10 before the multiplier, so 3 men at 1.4 pay 42.
INSTANTIATE_TEST_SUITE_P(Loads, StationPay, ::testing::Values(StationCase{0, 0}, StationCase{3, 42}));

TEST_F(Contacts, AWarpStationPaysAsAStationDoes) {
    StartRun();
    GameInfo.curSpaceMans = 2;
    PlaceOnShip("warpStation");
    Tick();
    // Two men at 10 each; this test leaves the multiplier as the run set it.
    EXPECT_EQ(GameInfo.curMoney, 20);
    EXPECT_EQ(GameInfo.spaceMansPerRun, 2);
}

struct CashCase {
    float multiplier;
    int least;
    int most;
};

class CashPickup : public Contacts, public ::testing::WithParamInterface<CashCase> {};

TEST_P(CashPickup, PaysFiveToNineteenTimesTheMultiplierTruncated) {
    StartRun();
    GameInfo.curMultiplayer = GetParam().multiplier;
    // Draws are clamped to their range, so 0 gives the least base amount, 5, and 1000 further down
    // gives the greatest, 19.
    ScriptRandom({0.0});
    GameObject& coin = PlaceOnShip("cash");
    Tick();
    EXPECT_EQ(GameInfo.curMoney, GetParam().least);
    EXPECT_FALSE(coin.ActiveSelf());
    // The markup on both sides is part of the match, so that an expected 5 is not found inside a
    // 15.
    EXPECT_NE(FirstCashNotice().find("</b></i>" + std::to_string(GetParam().least) + "<b>"), std::string::npos);
    ScriptRandom({1000.0});
    PlaceOnShip("cash");
    Tick();
    EXPECT_EQ(GameInfo.curMoney, GetParam().least + GetParam().most);
}

// The product is cut to a whole number, not rounded: 5 x 2.5 = 12.5 pays 12, 19 x 2.5 = 47.5 pays
// 47, and 19 x 3.5 = 66.5 pays 66.
INSTANTIATE_TEST_SUITE_P(Multipliers, CashPickup,
                         ::testing::Values(CashCase{1.0f, 5, 19}, CashCase{2.5f, 12, 47}, CashCase{3.5f, 17, 66}));

struct HoldCase {
    // Seconds after the second of two awards 0.3 s apart: the first award's window would have
    // closed by a crash 0.3 s after the second, had the second not replaced it.
    float crashAfter;
    // The first award is 5 and the second 19, so 5 means that the second was taken back and 24
    // that both were kept.
    int kept;
};

class HoldCashWindow : public Contacts, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(HoldCashWindow, ACrashTakesBackOnlyTheLatestAwardOfTheLastHalfSecond) {
    StartRun();
    ScriptRandom({0.0});
    PlaceOnShip("cash");
    Tick();
    RunFor(0.3f);
    ScriptRandom({1000.0});
    PlaceOnShip("cash");
    Tick();
    RunFor(GetParam().crashAfter);
    Crash();
    EXPECT_FALSE(game().Manager().generateStarted);
    EXPECT_EQ(GameInfo.curMoney, GetParam().kept);
}

// The crash takes two more frames to act. After 0.3 s the second award is about 0.33 s old and is
// lost, while the first, about 0.65 s old, stays. After 0.6 s both are outside the half second.
INSTANTIATE_TEST_SUITE_P(Moments, HoldCashWindow, ::testing::Values(HoldCase{0.3f, 5}, HoldCase{0.6f, 24}));

TEST_F(Contacts, AShieldAbsorbsContactsForItsDurationThenTheStillTouchingObstacleEndsTheRun) {
    StartRun();
    // The duration is written into the track's first level, the one owned from the start, and
    // before the pickup, so the test does not depend on the upgrade table's own numbers.
    GameUpgradesControl::instance->shield.specs[0].value = 5.0f;
    GameObject& pickup = SpawnOnShip(*lg().shieldsHolder);
    Tick();
    const float pickedAt = scene().Time().Now();
    EXPECT_TRUE(GameInfo.shieldOn);
    EXPECT_FALSE(pickup.ActiveSelf());
    EXPECT_EQ(pickup.Parent(), lg().shieldsHolder);
    EXPECT_TRUE(model().shield->ActiveSelf());

    // The two obstacles differ only in the second argument. A shielded contact removes the first,
    // while the second stays on the ship, still touching it when the shield runs out.
    GameObject& rock = PlaceOnShip("obstacle", true);
    GameObject& block = PlaceOnShip("obstacle", false);
    Tick(2);
    EXPECT_FALSE(rock.ActiveSelf());
    EXPECT_TRUE(block.ActiveSelf());
    EXPECT_TRUE(game().Manager().generateStarted);

    while (GameInfo.shieldOn) Tick();
    // Time moves in whole frames, so the end may be seen a frame late; the tolerance is one and a
    // half frames.
    EXPECT_NEAR(scene().Time().Now() - pickedAt, 5.0f, 1.5f * kDelta);
    EXPECT_FALSE(model().shield->ActiveSelf());
    // In the frame that drops the shield the run is still on. The contact with the remaining
    // obstacle ends it in the next one.
    EXPECT_TRUE(game().Manager().generateStarted);
    Tick();
    EXPECT_FALSE(game().Manager().generateStarted);
}

TEST_F(Contacts, ASecondShieldRestartsTheFullDurationWithoutAGap) {
    StartRun();
    GameUpgradesControl::instance->shield.specs[0].value = 5.0f;
    SpawnOnShip(*lg().shieldsHolder);
    Tick();
    RunFor(4.0f);
    SpawnOnShip(*lg().shieldsHolder);
    Tick();
    const float restartedAt = scene().Time().Now();
    // The ring fills from zero, so a value near zero shows that the second pickup started it
    // again.
    EXPECT_LT(model().shieldProgressor->Value(), 0.01f);
    // The first shield would have ended about 1 s into this loop. Checking each frame up to 4.9 s
    // catches a shield switched off by the first one's timer, even for a single frame.
    while (scene().Time().Now() - restartedAt < 4.9f) {
        ASSERT_TRUE(GameInfo.shieldOn);
        ASSERT_TRUE(model().shield->ActiveSelf());
        Tick();
    }
    // This reaches about 5.1 s after the second pickup, just past the full duration.
    RunFor(0.2f);
    EXPECT_FALSE(GameInfo.shieldOn);
    EXPECT_FALSE(pc().shieldBonusCorRun);
}

class ScoreMultPickups : public Contacts, public ::testing::WithParamInterface<int> {};

TEST_P(ScoreMultPickups, ShowOneDoublingInTheBonusColourUntilTheLastEnds) {
    StartRun();
    GameUpgradesControl::instance->scoreMult.specs[0].value = 3.0f;
    GameInfo.curVisibleMult = 2;  // a stage has doubled it
    for (int i = 0; i < GetParam(); ++i) {
        if (i > 0) RunFor(1.0f);
        SpawnOnShip(*lg().scoreMultHolder);
        Tick();
        // The 2 set above is shown as 4 after the second pickup too: a pickup during the bonus
        // extends it and does not double again to 8.
        EXPECT_EQ(ShownMult(), "<size=40>x</size>4");
        EXPECT_EQ(ShownMultColor(), game().Ui().bonusColor);
    }
    // Counted from the last pickup, 2.9 s is still inside the 3 s bonus and 3.1 s is past it. With
    // two pickups a second apart, the first one's time would have run out 2 s after the second.
    RunFor(2.9f);
    EXPECT_EQ(ShownMult(), "<size=40>x</size>4");
    RunFor(0.2f);
    EXPECT_EQ(ShownMult(), "<size=40>x</size>2");
    EXPECT_EQ(ShownMultColor(), game().Ui().defaultColor);
    EXPECT_FALSE(GameInfo.scoreMultOn);
    EXPECT_FLOAT_EQ(model().scoreMultProgressor->Value(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Count, ScoreMultPickups, ::testing::Values(1, 2));

TEST_F(Contacts, EndingARunSwitchesEveryPowerUpOffForGood) {
    StartRun();
    for (GameObject* holder : {lg().shieldsHolder, lg().magnetHolder, lg().scoreMultHolder}) SpawnOnShip(*holder);
    Tick();
    ASSERT_TRUE(GameInfo.shieldOn && GameInfo.magnetOn && GameInfo.scoreMultOn);
    game().Manager().StopGame();
    EXPECT_FALSE(GameInfo.shieldOn || GameInfo.magnetOn || GameInfo.scoreMultOn);
    EXPECT_FALSE(pc().shieldBonusCorRun || pc().magnetBonusCorRun || pc().scoreMultBonusCorRun);
    EXPECT_FALSE(model().shield->ActiveSelf());
    EXPECT_FALSE(model().magnet->ActiveSelf());
    for (ProgressIndicator* ring : {model().shieldProgressor, model().magnetProgressor, model().scoreMultProgressor})
        EXPECT_FLOAT_EQ(ring->Value(), 0.0f);
    // Read right after the stop and again after the wait, so that a late change to the multiplier
    // shows.
    EXPECT_EQ(GameInfo.curVisibleMult, 2);
    RunFor(12.0f);  // longer than any of them: a stopped task must not halve the multiplier later
    EXPECT_EQ(GameInfo.curVisibleMult, 2);
}

TEST_F(Contacts, APowerUpPickupSoundsTheBonusAndTheCrashTheLoss) {
    StartRun();
    SpawnOnShip(*lg().magnetHolder);
    Tick();
    EXPECT_TRUE(audio().ASBonus->IsPlaying());
    // Checked before the crash, so that the loss sound heard afterwards can only come from the
    // crash.
    EXPECT_FALSE(audio().ASLose->IsPlaying());
    Crash();
    EXPECT_TRUE(audio().ASLose->IsPlaying());
}

TEST_F(Contacts, OnlyTheFirstFatalContactEndsTheRun) {
    StartRun();
    GameInfo.spaceMansPerRun = 3;
    PlaceOnShip("obstacle");
    PlaceOnShip("obstacle");
    Tick(2);
    // The end of a run banks its men and counts one restart. If the second obstacle ended the run
    // again, these would be 6 and 2.
    EXPECT_EQ(PlayerInfo.totalSpaceMans, 3);
    EXPECT_EQ(GameInfo.curRestart, 1);

    RunFor(2.5f);  // back at the start among the same two obstacles, waiting for the hold button
    ASSERT_FALSE(game().Manager().generateStarted);
    EXPECT_EQ(PlayerInfo.totalSpaceMans, 3);
    EXPECT_EQ(GameInfo.curRestart, 1);
}

TEST_F(Contacts, TheNextRunDoesNotCountTheJumpBackToTheStartAsSpeed) {
    StartRun();
    input->SetPointer(true, {1000.0f, 1800.0f});
    // Three seconds of steering carry the ship away from its start, so that its return is a long
    // jump within a single frame.
    RunFor(3.0f);
    input->ReleasePointer();
    Crash();
    // The hold screen is back about two seconds after a crash, and the next press needs it.
    RunFor(2.5f);
    PressHold();
    Tick();
    // It glides on toward the last run's finger at a few units a second; the jump back from
    // the crash would count as well over a thousand.
    EXPECT_LT(pc().velocity, 20.0f);
}
}  // namespace
