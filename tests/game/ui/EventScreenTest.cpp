/*
 * Takes the whole game through one short run and checks the "runStats" screen: absent behind the
 * load screen, filled once that ends, and gone as soon as the hold button starts the next run.
 */
#include "GameFixture.hpp"
#include "game/core/GameInfo.hpp"
#include "game/core/GameMngr.hpp"
#include "game/core/PlayerInfo.hpp"
#include "platform/ui/Label.hpp"

namespace {
class RunStats : public GameFixture {
protected:
    GameObject* Screen() { return scene().Find("runStats"); }
    const Label& Value(const char* name) { return *Screen()->FindChild(name)->GetComponent<Label>(); }
};
}  // namespace

TEST_F(RunStats, ComeUpFilledAfterARunAndGoWhenTheNextStarts) {
    device.SetNumbers({","});
    PlayerInfo.tutorialWas = true;  // the score accrues
    PlayerInfo.curRecord = 12345;
    PressHold();
    RunFor(2.0f);
    game().Manager().StopGame();  // no cash earned: straight to the restart
    RunFor(1.9f);
    EXPECT_EQ(Screen(), nullptr) << "behind the load screen";
    RunFor(0.2f);
    ASSERT_NE(Screen(), nullptr);
    // A score above 0 gives the next check its worth: a label left at "0" would then fail it.
    ASSERT_GT(GameInfo.curScore, 0);
    EXPECT_EQ(Value("score").Text(), std::to_string(GameInfo.curScore));
    EXPECT_EQ(Value("cash").Text(), "0");
    EXPECT_EQ(Value("best").Text(), "12,345");
    EXPECT_FALSE(Value("newRecord").IsEnabled());

    PressHold();
    EXPECT_EQ(Screen(), nullptr);
}
