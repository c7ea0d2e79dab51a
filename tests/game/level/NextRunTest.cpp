#include "StageFixture.hpp"
#include "game/core/GameInfo.hpp"
#include "game/level/Asters.hpp"
#include "game/ui/UIManager.hpp"
#include "platform/render/AnimationController.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Popup.hpp"

namespace {
// A run that ends at a bad moment for what its stage has sent out or has still to send, and
// the run that follows it.
class NextRun : public StageFixture {
protected:
    GameMngr& gm() { return game().Manager(); }
    LevelGeneration::Asters& asters() { return *lg().astersLogick; }

    // The run ends as a fatal hit ends it; with cash the double-cash offer stays open for ten
    // seconds before the player declines it.
    void Crash(bool withOffer) {
        if (withOffer) GameInfo.curMoney = 120;
        gm().StopGame();
        if (!withOffer) return;
        Popup& offer = *game().UiCanvas().FindPopup("x3Money");
        ASSERT_TRUE(offer.IsShown());
        RunFor(10.0f);
        offer.gameObject().FindChild("panel")->FindChild("no")->GetComponent<Button>()->Click();
    }
    // As soon as the hold screen is back.
    void StartNextRun() {
        RunFor(2.05f);
        ASSERT_TRUE(game().HoldButton().ActiveInHierarchy());
        PressHold();
    }
    // Objects out in the lane and in the asteroid field.
    int InLane() {
        int count = 0;
        for (const GameObject* holder : {lg().levelObstacles, asters().obstaclesLevelHolder})
            for (std::size_t i = 0; i < holder->ChildCount(); ++i) count += holder->Child(i).ActiveSelf();
        return count;
    }
};

struct CrashCase {
    const char* name;
    int stage;
    float after;  // seconds from the stage change to the crash
    bool withOffer;
};

class LeftBehind : public NextRun, public ::testing::WithParamInterface<CrashCase> {};
class StageChangeCut : public NextRun, public ::testing::WithParamInterface<float> {};
}  // namespace

// The run ends during a stage change: in its delay, or with the header up.
TEST_P(StageChangeCut, ShowsNoHeaderAfterTheRunAndSpawnsNothingIntoTheNextRunsHeader) {
    ChangeStage(0);  // open space drawn again
    RunFor(GetParam());
    Crash(false);  // no cash: the hold screen is back two seconds later
    RunFor(1.6f);
    EXPECT_NE(game().Ui().stageHeaderAnim->CurrentState(), "Show");
    RunFor(3.5f);  // past the moment the stage would have begun
    EXPECT_FALSE(lg().IsRunning(lg().difSpeedCor));
    EXPECT_FALSE(lg().IsRunning(lg().difSpawnCor));
    PressHold();
    RunFor(3.4f);  // the run's own header is up
    EXPECT_EQ(InLane(), 0);
    RunFor(2.2f);  // its stage began and sent out its first obstacle
    EXPECT_GT(InLane(), 0);
}

INSTANTIATE_TEST_SUITE_P(SecondsAfterTheChange, StageChangeCut, ::testing::Values(4.0f, 6.0f));

TEST_P(LeftBehind, NothingOfTheLastRunIsInTheLaneAndTheNextFieldHasTheWholePool) {
    ChangeStage(GetParam().stage);
    RunFor(GetParam().after);
    Crash(GetParam().withOffer);
    StartNextRun();
    EXPECT_EQ(InLane(), 0);
    EXPECT_EQ(asters().obstaclesHolder->ChildCount(), static_cast<std::size_t>(asters().maxAstersCount));

    RunFor(3.6f);         // past the run's own header
    ScriptRandom({1.0});  // the asteroid field next
    gm().NextStage();
    scene().Rand().Seed(11);
    RunFor(8.5f);
    EXPECT_GE(asters().astersMoves.size(), static_cast<std::size_t>(asters().minAstersCount));
}

INSTANTIATE_TEST_SUITE_P(Moments, LeftBehind,
                         ::testing::Values(CrashCase{"BeforeTheFieldIsUpWithTheOfferOpen", 1, 5.0f, true},
                                           CrashCase{"WithAsteroidsInFlight", 1, 8.5f + 12.0f, false},
                                           CrashCase{"WithBattleShipsOut", 3, 8.5f + 6.0f, false}),
                         [](const auto& test) { return std::string(test.param.name); });
