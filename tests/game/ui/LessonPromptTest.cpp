#include <gtest/gtest.h>

#include "GameFixture.hpp"
#include "game/core/GameEvents.hpp"
#include "game/core/GameInfo.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/PlayerInfo.hpp"
#include "game/level/LevelGeneration.hpp"
#include "game/ui/LessonPrompt.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Label.hpp"

namespace {
class LessonWords : public GameFixture {
protected:
    void SetUp() override { RunFor(5.5f); }
    // The words the player reads now, or "" when the prompt is away.
    std::string Said() {
        const LessonPrompt& prompt = *scene().FindComponent<LessonPrompt>();
        return prompt.box->ActiveInHierarchy() ? prompt.text->Text() : std::string();
    }
};
}  // namespace

// The lesson's words come as it needs them: steering while the first man comes, picking up until
// the ship is full, then the station; nothing on the hold screen or once the lesson is over.
TEST_F(LessonWords, SaysWhatTheLessonNeedsAtEachStep) {
    EXPECT_EQ(Said(), "");
    PressHold();
    RunFor(1.0f);
    EXPECT_EQ(Said(), "Hold and drag to steer");
    RunFor(6.0f);
    EXPECT_EQ(Said(), "Fly over the space men to pick them up");
    GameInfo.curSpaceMans = GameInfo.maxSpaceMans;
    Tick();
    EXPECT_EQ(Said(), "Fly onto the station to deliver them");
    GameSettings.language = Language::German;
    scene().FindComponent<GameEvents>()->settingsChanged.Send(GameSettings);
    Tick();
    EXPECT_EQ(Said(), "Flieg auf die Station, um sie abzusetzen");
}

TEST_F(LessonWords, SaysNothingInARunAfterTheLesson) {
    PlayerInfo.tutorialWas = true;
    game().Level().StartOver();  // as a save past the lesson loads
    PressHold();
    RunFor(1.0f);
    EXPECT_EQ(Said(), "");
}
