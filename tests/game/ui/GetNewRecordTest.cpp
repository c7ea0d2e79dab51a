/*
 * Checks that the label follows GameInfo.itsNewRecord at each showing, off, on and off again,
 * through the label's own enabled flag.
 */
#include "UiScene.hpp"
#include "game/ui/GetNewRecord.hpp"

TEST_F(UiScene, NewRecordIsShownExactlyAfterARunThatBeatTheBest) {
    Label& label = HiddenLabel("newRecord");
    label.gameObject().AddComponent<GetNewRecord>();
    label.gameObject().SetActive(true);
    EXPECT_FALSE(label.IsEnabled());
    GameInfo.itsNewRecord = true;
    Reshow(label);
    EXPECT_TRUE(label.IsEnabled());
    GameInfo.itsNewRecord = false;
    Reshow(label);
    EXPECT_FALSE(label.IsEnabled());
}
