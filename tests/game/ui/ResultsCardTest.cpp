/*
 * Follows the results card through one run: absent behind the load screen, then open with the
 * score counting up, and gone when the next run starts.
 */
#include "GameFixture.hpp"
#include "game/core/GameInfo.hpp"
#include "game/core/GameMngr.hpp"
#include "game/core/PlayerInfo.hpp"
#include "platform/ui/Label.hpp"

namespace {
class ResultsCard : public GameFixture {
protected:
    // Looked up anew on each call, since Find gives null while the card is away.
    GameObject* Card() { return scene().Find("results"); }
    const Label& Value(const char* name) { return *Card()->FindChild(name)->GetComponent<Label>(); }
};
}  // namespace

TEST_F(ResultsCard, ComesUpFilledAfterARunAndGoesWhenTheNextStarts) {
    device.SetNumbers({","});
    PlayerInfo.tutorialWas = true;  // the score accrues
    PlayerInfo.curRecord = 12345;
    MakeShipUntouchable();
    PressHold();
    RunFor(2.0f);
    game().Manager().StopGame();  // no cash earned: straight to the restart
    // 1.9 s and then 0.2 s stand on either side of the card's appearance about two seconds after
    // the stop.
    RunFor(1.9f);
    EXPECT_EQ(Card(), nullptr) << "behind the load screen";
    RunFor(0.2f);
    ASSERT_NE(Card(), nullptr);
    ASSERT_GT(GameInfo.curScore, 0);
    EXPECT_EQ(Value("resultScore").Text(), "0") << "the score counts up as the card opens";
    RunFor(1.5f);
    EXPECT_EQ(Value("resultScore").Text(), std::to_string(GameInfo.curScore));
    EXPECT_EQ(Value("resultCash").Text(), "0");
    EXPECT_EQ(Value("resultBest").Text(), "12,345");
    EXPECT_FALSE(Value("resultNewRecord").IsEnabled());

    PressHold();
    EXPECT_EQ(Card(), nullptr);
}
