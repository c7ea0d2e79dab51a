#include <gmock/gmock.h>

#include "GameFixture.hpp"
#include "game/core/GameInfo.hpp"
#include "game/core/GameMngr.hpp"
#include "game/core/PlayerInfo.hpp"
#include "game/player/PlayerControl.hpp"
#include "game/ui/UIManager.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Popup.hpp"

namespace {
class Hud : public GameFixture {
protected:
    UIManager& ui() { return game().Ui(); }
    // A disabled seat image reads as 0, which tells a hidden seat from an empty one at 0.5 and a
    // taken one at 1.
    std::vector<float> SeatAlphas() {
        std::vector<float> alphas;
        for (Image* seat : ui().spaceMansImages) alphas.push_back(seat->IsEnabled() ? seat->Color().a : 0.0f);
        return alphas;
    }
};

struct Countdown {
    // Counted back from kToday; a negative value puts the last reward in the future.
    DateTime::Duration sinceReward;
    const char* text;
    bool ready;
};

class DailyReward : public Hud, public ::testing::WithParamInterface<Countdown> {};
}  // namespace

TEST_P(DailyReward, CountsDownTheDayInTruncatedHoursMinutesAndSeconds) {
    PlayerInfo.lastDailyRewShowTime = kToday + -GetParam().sinceReward;
    Tick();
    EXPECT_EQ(ui().dailyRewText->Text(), GetParam().text);
    EXPECT_EQ(ui().dailyRewButton->IsInteractable(), GetParam().ready);
}

using std::chrono::hours, std::chrono::minutes, std::chrono::seconds, std::chrono::milliseconds;
// A reward 90 s ago leaves 24 h less 90 s, so 23:58:30. At 23:59:59.5 half a second is left: the
// text already truncates to zeros, yet the button stays locked until the full 24 h. A reward 26 h
// 1 min ahead leaves 50:01:00, and without its two whole days that reads 02:01:00.
INSTANTIATE_TEST_SUITE_P(Times, DailyReward,
                         ::testing::Values(Countdown{seconds(90), "<mspace=35>23<i>:</i>58<i>:</i>30", false},
                                           Countdown{hours(23) + minutes(59) + milliseconds(59500),
                                                     "<mspace=35>00<i>:</i>00<i>:</i>00", false},
                                           Countdown{hours(24), "watch video", true},
                                           // A clock set back by more than a day shows only the parts of one day.
                                           Countdown{-(hours(26) + minutes(1)), "<mspace=35>02<i>:</i>01<i>:</i>00",
                                                     false}));

TEST_F(Hud, ANeverTakenRewardIsReady) {
    Tick();
    EXPECT_EQ(ui().dailyRewText->Text(), "watch video");
    EXPECT_TRUE(ui().dailyRewButton->IsInteractable());
    ui().ShowDailyAd();  // the daily video is watched at once, as the double cash's is
    EXPECT_TRUE(log.Contains("Rewarded ad has completed. The user should be rewarded now."));
}

TEST_F(Hud, SeatsShowTheCapacityEmptyThenTheCarriedMenFull) {
    Tick();
    EXPECT_THAT(SeatAlphas(), ::testing::ElementsAre(0.5f, 0.5f, 0.5f, 0.5f, 0.5f));  // the first hold screen too
    ui().ShowHold();
    EXPECT_THAT(SeatAlphas(), ::testing::ElementsAre(0.5f, 0.5f, 0.5f, 0.5f, 0.5f));
    GameInfo.curSpaceMans = 2;
    ui().ChangeSpaceMansCount();
    EXPECT_THAT(SeatAlphas(), ::testing::ElementsAre(1.0f, 1.0f, 0.5f, 0.5f, 0.5f));
    // The count is still 2 here, so ShowHold itself has to bring the seats back to empty.
    ui().ShowHold();  // the next hold screen, after a run that ended with men aboard
    EXPECT_THAT(SeatAlphas(), ::testing::ElementsAre(0.5f, 0.5f, 0.5f, 0.5f, 0.5f));
}

// The seats belong to the run: a man aboard at the crash is nowhere on the results or the hold
// screen, and the next run begins with every seat empty.
TEST_F(Hud, SeatsShowOnlyInARunAndTheNextRunStartsEmpty) {
    PlayerInfo.tutorialWas = true;
    RunFor(5.5f);
    const GameObject& seats = *ui().spaceMansImagesHolder;
    EXPECT_FALSE(seats.ActiveInHierarchy());
    PressHold();
    RunFor(1.0f);
    EXPECT_TRUE(seats.ActiveInHierarchy());
    PlaceOnShip("spaceMan");
    Tick();
    ASSERT_EQ(GameInfo.curSpaceMans, 1);
    EXPECT_THAT(SeatAlphas(), ::testing::ElementsAre(1.0f, 0.5f, 0.5f, 0.5f, 0.5f));
    game().Ship().ObstacleHit(game().Ship().gameObject());  // the fatal contact, explosion and all
    RunFor(4.0f);
    ASSERT_FALSE(game().Manager().generateStarted);
    EXPECT_FALSE(seats.ActiveInHierarchy());
    PressHold();
    Tick();
    EXPECT_TRUE(seats.ActiveInHierarchy());
    EXPECT_THAT(SeatAlphas(), ::testing::ElementsAre(0.5f, 0.5f, 0.5f, 0.5f, 0.5f));
}

TEST_F(Hud, TheMultiplierShowsInTheBonusColourWhileThePowerUpRuns) {
    Tick();
    GameInfo.curVisibleMult = 4;
    GameInfo.scoreMultOn = true;
    ui().UpdateVisibleMult();
    EXPECT_EQ(ui().curVisibleMult->Text(), "<size=40>x</size>4");
    EXPECT_EQ(ui().curVisibleMult->Color(), ui().bonusColor);
}

TEST_F(Hud, CashLabelsAreGroupedAsTheDeviceWritesNumbers) {
    Tick();
    GameInfo.curMoney = -5;
    PlayerInfo.totalMoney = 1234567;
    ui().ChangeCashCount();
    EXPECT_EQ(ui().gameCashCount->Text(), "-5");
    EXPECT_EQ(ui().totalCashCount->Text(), "1,234,567");
}

TEST_F(Hud, ServiceButtonsOpenTheLocalServicesWithNoReconnectPopup) {
    Tick();
    ui().ShowLeaderboard();
    ui().ShowAchivements();
    EXPECT_FALSE(game().UiCanvas().FindPopup("ReconnectGS")->IsShown());
    network->Set(Reachability::NotReachable);  // nothing is uploaded: sharing needs no network
    ui().Share();
    EXPECT_FALSE(game().UiCanvas().FindPopup("ReconnectIC")->IsShown());
    EXPECT_EQ(pictures.asked, 1);
    ui().SendReports(false);  // the local board is always there
    EXPECT_FALSE(game().UiCanvas().FindPopup("ReconnectGS")->IsShown());
    EXPECT_FALSE(log.Contains("popup null"));
}
