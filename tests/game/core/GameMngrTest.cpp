/*
 * Plays runs through the game's scene and checks the rules of the run controller: when stages
 * change, how the multiplier grows, how a run ends and what reaches the bank. RunController adds
 * stage times without chance, a wait for the next stage change and a record of canvas events. A
 * test sets the player's state, starts a run with PressHold, lets game time pass with RunFor and,
 * where the ending matters, calls StopGame and clicks a button on the offer. PlayerInfo and
 * GameInfo are shared between test and game, so the order of writes and calls matters.
 */
#include <cstdint>

#include <gmock/gmock.h>

#include "GameFixture.hpp"
#include "game/core/GameInfo.hpp"
#include "game/core/GameMngr.hpp"
#include "game/core/PlayerInfo.hpp"
#include "game/core/Texts.hpp"
#include "game/level/Space.hpp"
#include "game/level/Tutorial.hpp"
#include "game/player/PlayerControl.hpp"
#include "game/ui/UIManager.hpp"
#include "platform/render/AnimationController.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Popup.hpp"

namespace {
// Runs through a run as the run controller sees it, with stage times the test sets.
class RunController : public GameFixture {
protected:
    LevelGeneration& lg() { return game().Level(); }
    GameMngr& gm() { return game().Manager(); }

    void SetStageTimes(float tutorial, float regular) {
        // Equal lower and upper bounds leave the draw a single result, so a test can expect an
        // exact time. The loop below skips the tutorial, which would otherwise lose its own time
        // to the regular one.
        lg().tutorialLogick->minNextStage = lg().tutorialLogick->maxNextStage = tutorial;
        for (LevelGeneration::Stage* stage : lg().stages)
            if (stage != lg().tutorialLogick.get()) stage->minNextStage = stage->maxNextStage = regular;
    }

    // Seconds of game time until the next stage change, which starts a new stage timer (the
    // drawn stage may be the same one again); gives up after `limit`.
    float UntilStageChange(float limit) {
        const TaskHandle timer = gm().nextStageWaitCor;
        auto same = [&] {
            // Both fields count: a new timer that takes over the old slot still differs by its
            // generation.
            return gm().nextStageWaitCor.slot == timer.slot && gm().nextStageWaitCor.generation == timer.generation;
        };
        const double start = scene().Time().time;
        while (same() && scene().Time().time - start < limit) Tick();
        // After giving up this is about `limit`, so a change that never comes fails the caller's
        // comparison instead of hanging the test.
        return static_cast<float>(scene().Time().time - start);
    }

    std::vector<std::string> events;
    // Declared after `events`, so the connections are destroyed before the vector their callbacks
    // write to.
    std::vector<Connection> listening;
    void Listen(const char* name) {
        // The callback keeps the pointer, not a copy of the text, so `name` must outlive the
        // connection, as a string literal does.
        listening.push_back(game().UiCanvas().Events().Listen(name, [this, name] { events.push_back(name); }));
    }
};
}  // namespace

TEST_F(RunController, EachStageTimeIsDrawnFromTheNewStagesBoundsAndCountsFromTheChange) {
    Build();
    MakeShipUntouchable();
    Tick();
    SetStageTimes(10.0f, 20.0f);
    PressHold();
    EXPECT_TRUE(gm().generateStarted);
    EXPECT_NEAR(UntilStageChange(60.0f), 10.0f, 0.05f);  // the tutorial's own time
    EXPECT_EQ(lg().curStage, lg().spaceLogick.get());    // the tutorial always hands over to open space
    EXPECT_TRUE(PlayerInfo.tutorialWas);
    EXPECT_NEAR(UntilStageChange(60.0f), 20.0f, 0.05f);
}

TEST_F(RunController, AStageThatEndsItselfReplacesTheWaitingTimer) {
    Build();
    MakeShipUntouchable();
    Tick();
    SetStageTimes(10.0f, 20.0f);
    PressHold();
    RunFor(3.0f);
    gm().NextStage();  // as a stage that has finished its work does
    EXPECT_TRUE(gm().nextStageWaitCorRun);
    // The tutorial's timer would have fired 7 s later; only the new stage's 20 s count.
    EXPECT_NEAR(UntilStageChange(60.0f), 20.0f, 0.05f);
}

TEST_F(RunController, AStageChangeShowsTheHeaderAfterFiveAndAHalfSecondsAndBeginsTheStageThreeSecondsLater) {
    PlayerInfo.tutorialWas = true;
    Build();
    MakeShipUntouchable();
    Tick();
    // Far longer than the 18.55 s this test plays, so no timer changes the stage in between.
    SetStageTimes(100.0f, 100.0f);
    PressHold();
    RunFor(10.0f);
    UIManager& ui = game().Ui();
    gm().NextStage();
    LevelGeneration::Stage* next = lg().curStage;
    // Emptied so that a header left from the stage before cannot pass for the new one.
    ui.stageHeader->SetText("");
    // The waits bracket both moments: still empty at 5.45 s and filled at 5.55 s, still shown at
    // 8.45 s and hiding at 8.55 s.
    RunFor(5.45f);
    EXPECT_EQ(ui.stageHeader->Text(), "");
    RunFor(0.1f);
    EXPECT_EQ(ui.stageHeader->Text(), Texts::Get(next->header));
    EXPECT_EQ(ui.stageHeaderAnim->CurrentState(), "Show");
    RunFor(2.9f);
    EXPECT_EQ(ui.stageHeaderAnim->CurrentState(), "Show");
    RunFor(0.1f);
    EXPECT_EQ(ui.stageHeaderAnim->CurrentState(), "Hide");
}

TEST_F(RunController, StageEndsDoubleTheShownMultiplierUpToEight) {
    PlayerInfo.tutorialWas = true;
    PressHold();
    // The multiplier doubles while the rate grows by 15 points per second; the fourth change must
    // leave both at their limit.
    const std::vector<std::pair<int, float>> expected{{2, 30.0f}, {4, 45.0f}, {8, 60.0f}, {8, 60.0f}};
    for (const auto& [mult, rate] : expected) {
        gm().NextStage();
        EXPECT_EQ(GameInfo.curVisibleMult, mult);
        EXPECT_FLOAT_EQ(GameInfo.pointsPerSecond, rate);
    }
    EXPECT_EQ(game().Ui().curVisibleMult->Text(), "<size=40>x</size>8");
}

TEST_F(RunController, ARunWithoutCashGoesStraightToTheLoadScreenAndRestartsTwoSecondsLater) {
    PlayerInfo.tutorialWas = true;
    // The canvas must exist before Listen, and the listeners must be in place before StopGame,
    // which raises LoadScreen within the call.
    Build();
    Listen("LoadScreen");
    Listen("ShowRunStats");
    PressHold();
    RunFor(5.0f);
    const int bank = PlayerInfo.totalMoney;
    gm().StopGame();
    EXPECT_THAT(events, ::testing::ElementsAre("LoadScreen"));
    EXPECT_FALSE(game().UiCanvas().FindPopup("x3Money")->IsShown());
    // One event at 1.95 s and two at 2.05 s put the restart at two seconds.
    RunFor(1.95f);
    EXPECT_EQ(events.size(), 1u);
    RunFor(0.1f);
    EXPECT_THAT(events, ::testing::ElementsAre("LoadScreen", "ShowRunStats"));
    EXPECT_EQ(PlayerInfo.totalMoney, bank);
    EXPECT_TRUE(game().HoldButton().ActiveSelf());
    EXPECT_EQ(GameInfo.curRestart, 1);
}

TEST_F(RunController, ARunWithCashOffersToDoubleItAndDecliningBanksItOnce) {
    PlayerInfo.tutorialWas = true;
    PressHold();
    RunFor(1.0f);
    // Written straight into the run's state, so the amounts do not depend on what the ship
    // happened to collect.
    GameInfo.curMoney = 120;
    const int bank = PlayerInfo.totalMoney;
    gm().StopGame();
    Popup& offer = *game().UiCanvas().FindPopup("x3Money");
    ASSERT_TRUE(offer.IsShown());
    EXPECT_EQ(offer.Labels()[0]->Text(), "120");
    EXPECT_EQ(offer.Labels()[1]->Text(), "240");
    EXPECT_EQ(PlayerInfo.totalMoney, bank);  // nothing is banked while the offer is open
    GameObject& no = *offer.gameObject().FindChild("panel")->FindChild("no");
    EXPECT_FALSE(no.ActiveSelf());
    // The button to decline is hidden when the offer opens, so the test has to wait before it can
    // click it.
    RunFor(3.1f);
    ASSERT_TRUE(no.ActiveSelf());
    no.GetComponent<Button>()->Click();
    EXPECT_EQ(PlayerInfo.totalMoney, bank + 120);
    EXPECT_FALSE(GameInfo.x2Cash);
    EXPECT_FALSE(offer.IsShown());
}

TEST_F(RunController, WatchingTheAdBanksTheCashDoubled) {
    PlayerInfo.tutorialWas = true;
    PressHold();
    GameInfo.curMoney = 120;
    const int bank = PlayerInfo.totalMoney;
    gm().StopGame();
    Popup& offer = *game().UiCanvas().FindPopup("x3Money");
    offer.gameObject().FindChild("panel")->FindChild("watch")->GetComponent<Button>()->Click();
    // No frame runs after the click, so the ad's reward must be banked within Click itself: twice
    // 120, with the plain 120 not added on top.
    EXPECT_EQ(PlayerInfo.totalMoney, bank + 240);
    EXPECT_TRUE(GameInfo.x2Cash);
    EXPECT_FALSE(offer.IsShown());
    EXPECT_TRUE(log.Contains("Rewarded ad has completed. The user should be rewarded now."));
}

namespace {
struct TopOfTheBank {
    const char* name;
    int runCash;
    const char* button;  // on the double-cash offer
    // A text, because twice the largest int, 4294967294, does not fit an int; the label must show
    // it in full although the bank stops earlier.
    const char* doubledShown;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in messages
// instead of its raw bytes.
void PrintTo(const TopOfTheBank& top, std::ostream* out) { *out << top.name; }

class BankNearTheTop : public RunController, public ::testing::WithParamInterface<TopOfTheBank> {};
}  // namespace

// A bank that would pass the largest int stops at it instead of wrapping round to a negative one.
TEST_P(BankNearTheTop, StopsAtTheLargestInt) {
    PlayerInfo.tutorialWas = true;
    // Room for 100 more: a run of 120 passes the top by 20, and the same run doubled by 140.
    PlayerInfo.totalMoney = INT32_MAX - 100;
    PressHold();
    GameInfo.curMoney = GetParam().runCash;
    gm().StopGame();
    Popup& offer = *game().UiCanvas().FindPopup("x3Money");
    EXPECT_EQ(offer.Labels()[1]->Text(), GetParam().doubledShown);
    // Needed for the cases that click "no", which is not active at first.
    RunFor(3.1f);
    offer.gameObject().FindChild("panel")->FindChild(GetParam().button)->GetComponent<Button>()->Click();
    EXPECT_EQ(PlayerInfo.totalMoney, INT32_MAX);
}

INSTANTIATE_TEST_SUITE_P(Cases, BankNearTheTop,
                         ::testing::Values(TopOfTheBank{"BankedOnce", 120, "no", "240"},
                                           TopOfTheBank{"BankedDoubled", 120, "watch", "240"},
                                           TopOfTheBank{"TheLargestRunDoubled", INT32_MAX, "watch", "4294967294"}),
                         [](const ::testing::TestParamInfo<TopOfTheBank>& test) {
                             // GoogleTest needs a unique name of letters, digits or underscores
                             // for each case, so `name` must not hold spaces.
                             return std::string(test.param.name);
                         });

TEST_F(RunController, TheRunsCashAndTheBestScoreStopAtTheLargestInt) {
    PlayerInfo.tutorialWas = true;
    PressHold();
    // Only 5 below the top, so the payment at the station has to stop there rather than overflow.
    GameInfo.curMoney = INT32_MAX - 5;
    GameInfo.curSpaceMans = 5;
    game().Ship().StationEnter();
    EXPECT_EQ(GameInfo.curMoney, INT32_MAX);
    // Beyond the int range, where converting a float to int is undefined, so the score has to be
    // limited before the conversion.
    lg().score = 3e9f;
    Tick();
    EXPECT_EQ(GameInfo.curScore, INT32_MAX);
    GameInfo.curMoney = 0;  // straight to the restart
    gm().StopGame();
    EXPECT_EQ(PlayerInfo.curRecord, INT32_MAX);
}

TEST_F(RunController, ASecondStartDuringARunIsIgnored) {
    PlayerInfo.tutorialWas = true;
    PressHold();
    const TaskHandle timer = gm().nextStageWaitCor;
    PressHold();
    // A second start that went through would have set a new timer with another generation.
    EXPECT_EQ(gm().nextStageWaitCor.generation, timer.generation);
}

TEST_F(RunController, AStartBeforeThePartnersAreFoundIsRetriedEveryTenthOfASecond) {
    Build();
    gm().StartGame();  // before the first frame: the controller has not looked for its partners
    EXPECT_FALSE(gm().generateStarted);
    EXPECT_TRUE(gm().IsScheduled("StartGame"));
    // Time enough for the retry at 0.1 s but not for another at 0.2 s, so the first retry must
    // succeed.
    RunFor(0.15f);
    EXPECT_TRUE(gm().generateStarted);
}
