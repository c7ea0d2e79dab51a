/*
 * Checks that the score label takes GameInfo.curScore afresh at each showing: 4321 first, then
 * 1234567 once it is shown again.
 */
#include "UiScene.hpp"
#include "game/ui/GetGameScore.hpp"

TEST_F(UiScene, GameScoreShowsTheRunsScoreEachTimeItsScreenIsShown) {
    Label& label = HiddenLabel("score");
    label.gameObject().AddComponent<GetGameScore>();
    GameInfo.curScore = 4321;
    label.gameObject().SetActive(true);
    EXPECT_EQ(label.Text(), "4321");
    GameInfo.curScore = 1234567;
    Reshow(label);
    EXPECT_EQ(label.Text(), "1234567") << "plain digits, no groups";
}
