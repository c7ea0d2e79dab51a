/*
 * Drives a running game frame by frame and checks how the score grows, how it is shown and how the
 * stages flown are recorded. Setting PlayerInfo.tutorialWas before the hold button is pressed is
 * what lets a run score; left unset, the run stays in its tutorial stage. Score and stage are then
 * read from the level, from GameInfo and from a tracker fed after each frame.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "GameFixture.hpp"
#include "game/core/GameInfo.hpp"
#include "game/core/GameMngr.hpp"
#include "game/core/PlayerInfo.hpp"
#include "game/level/Space.hpp"
#include "game/level/Tutorial.hpp"
#include "game/shop/GameUpgradesControl.hpp"
#include "platform/ui/Label.hpp"
#include "sim/RunTracker.hpp"

namespace {
class Level : public GameFixture {
protected:
    LevelGeneration& lg() { return game().Level(); }
    std::string ScoreText() { return lg().scoreText->Text(); }
};

struct ScoreCase {
    int score;
    const char* shown;
};

class ScoreFormat : public Level, public ::testing::WithParamInterface<ScoreCase> {};
}  // namespace

TEST_P(ScoreFormat, ShowsTheScoreAsItStandsWithoutLeadingZeros) {
    PlayerInfo.tutorialWas = true;
    PressHold();
    lg().score = static_cast<float>(GetParam().score);
    Tick();  // adds a quarter of a point
    EXPECT_EQ(ScoreText(), GetParam().shown);
    // The fraction is dropped. Even 1234567 plus 0.25 is exact here, because floats of that size
    // are 0.125 apart.
    EXPECT_EQ(GameInfo.curScore, GetParam().score);
}

INSTANTIATE_TEST_SUITE_P(Scores, ScoreFormat,
                         ::testing::Values(ScoreCase{0, "<mspace=32>0</mspace>"},
                                           ScoreCase{42, "<mspace=32>42</mspace>"},
                                           ScoreCase{1234567, "<mspace=32>1234567</mspace>"}));

TEST_F(Level, NoScoreAccruesWhileTheTutorialIsPending) {
    PressHold();
    RunFor(10.0f);
    EXPECT_EQ(ScoreText(), "<mspace=32>0</mspace>");
    EXPECT_EQ(GameInfo.curScore, 0);
    EXPECT_EQ(lg().curStage, lg().tutorialLogick.get());
}

TEST_F(Level, ScoreMultiplierPowerUpDoublesTheRate) {
    PlayerInfo.tutorialWas = true;
    PressHold();
    RunFor(2.0f);
    const float plain = lg().score;
    GameInfo.scoreMultOn = true;
    RunFor(2.0f);
    // Two seconds at 15 points a second, doubled, make 60. The tolerance is just over one frame's
    // 0.5 points.
    EXPECT_NEAR(lg().score - plain, 2.0f * 15.0f * 2.0f, 0.6f);
}

TEST_F(Level, AStageDrawnAgainCountsAsAStageOfItsOwnAndIsLogged) {
    PlayerInfo.tutorialWas = true;
    RunTracker tracker(game());
    auto fly = [&](float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            Tick();
            tracker.Update();
        }
    };
    PressHold();
    fly(3.6f);
    for (double draw : {0.0, 0.0, 2.0}) {  // open space twice more, then the warp
        // The scripted draw decides what NextStage picks; the generator is reseeded before the
        // stage is flown.
        ScriptRandom({draw});
        game().Manager().NextStage();
        scene().Rand().Seed(5);
        fly(1.0f);
    }
    EXPECT_EQ(tracker.Current().stages, (nlohmann::ordered_json{"Space", "Space", "Space", "Warp"}));
    // Three Space entries but two log lines: the run's opening stage was not a repeat.
    EXPECT_EQ(std::count(log.Lines().begin(), log.Lines().end(), "stage Space drawn again"), 2);
    EXPECT_FALSE(log.Contains("stage Warp drawn again"));
}
