#include <array>
#include <string_view>

#include <gtest/gtest.h>

#include "GameFixture.hpp"
#include "game/core/GameEvents.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/PlayerInfo.hpp"
#include "game/services/AdsManager.hpp"
#include "game/ui/NoVideoNotice.hpp"
#include "game/ui/ScreenFlow.hpp"
#include "game/ui/UIManager.hpp"
#include "platform/save/SaveStore.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Popup.hpp"

namespace {
constexpr std::array<std::string_view, 4> kPopups{"ReconnectIC", "ReconnectGS", "StartReconnect", "x3Money"};

// The hold screen as a player first meets it, pressed by its buttons' names.
class HoldScreenButtons : public GameFixture {
protected:
    void SetUp() override { RunFor(5.5f); }
    void Press(const GameObject& parent, const char* name) {
        const GameObject* button = parent.FindChild(name);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->ActiveInHierarchy()) << name;
        button->GetComponent<Button>()->Click();
        Tick();
    }
    const GameObject& Found(const char* name) {
        const GameObject* object = scene().Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }
    void SharePicture() {
        Press(Found("services"), "share");
        Tick();
        pictures.done(PictureShare::Way::Saved, "/tmp/starlane.png");
    }
    bool Shown(std::string_view popup) { return game().UiCanvas().FindPopup(popup)->IsShown(); }
};

struct ServicePress {
    const char* button;
    bool online;
    const char* popup;   // null: no popup opens
    const char* screen;  // null: no screen opens
};
constexpr std::array<std::string_view, 3> kScreens{"leaderboardScreen", "achievementsScreen", "statsScreen"};

class ServiceButtons : public HoldScreenButtons, public ::testing::WithParamInterface<ServicePress> {};
}  // namespace

// The player's records open their screens and sharing hands the picture on, online or not: all
// of them are kept on the machine.
TEST_P(ServiceButtons, OpenTheirScreenTheirPopupOrNothing) {
    const ServicePress& press = GetParam();
    if (!press.online) network->Set(Reachability::NotReachable);
    Press(Found("services"), press.button);
    for (std::string_view popup : kPopups) EXPECT_EQ(Shown(popup), press.popup && popup == press.popup) << popup;
    for (std::string_view screen : kScreens)
        EXPECT_EQ(scene().Find(screen) != nullptr, press.screen && screen == press.screen) << screen;
    EXPECT_EQ(pictures.asked, std::string_view(press.button) == "share" ? 1 : 0);
    EXPECT_FALSE(log.Contains("popup null"));
}

INSTANTIATE_TEST_SUITE_P(Buttons, ServiceButtons,
                         ::testing::Values(ServicePress{"share", true, nullptr, nullptr},
                                           ServicePress{"share", false, nullptr, nullptr},
                                           ServicePress{"leaderboard", false, nullptr, "leaderboardScreen"},
                                           ServicePress{"achievements", false, nullptr, "achievementsScreen"},
                                           ServicePress{"stats", false, nullptr, "statsScreen"}),
                         [](const auto& row) {
                             return std::string(row.param.button) + (row.param.online ? "Online" : "Offline");
                         });

// A service with nowhere to go here is not offered: no button on the hold screen leads nowhere.
TEST_F(HoldScreenButtons, SigningInAndRatingAreNotOffered) {
    EXPECT_EQ(Found("services").FindChild("signIn"), nullptr);
    EXPECT_EQ(Found("services").FindChild("rating"), nullptr);
}

// The daily reward is the double cash's video, watched at once: a press pays between 500 and
// 1,999, says so, saves, and the button waits a day, counting down; then it offers the next one.
TEST_F(HoldScreenButtons, WatchVideoPaysTheDailyRewardOnceADay) {
    const long long bank = PlayerInfo.totalMoney;
    const DateTime paidAt = device.Now();
    Press(Found("Canvas"), "daily");
    EXPECT_TRUE(Shown("DailyRew"));
    const long long paid = PlayerInfo.totalMoney - bank;
    EXPECT_GE(paid, 500);
    EXPECT_LT(paid, 2000);
    EXPECT_EQ(PlayerInfo.lastDailyRewShowTime, paidAt);
    EXPECT_EQ(SaveStore(folder.Path(), *clock).Record("PlayerInfo")->at("totalMoney"), PlayerInfo.totalMoney);
    const GameObject& daily = Found("daily");
    clock->Advance(std::chrono::seconds(90));
    Tick();
    EXPECT_FALSE(daily.GetComponent<Button>()->IsInteractable());
    EXPECT_EQ(daily.FindChild("caption")->GetComponent<Label>()->Text(), "<mspace=35>23<i>:</i>58<i>:</i>30");

    Press(*Found("DailyRew").FindChild("panel"), "ok");
    game().Ui().ShowDailyAd();  // too soon: nothing
    Tick();
    EXPECT_EQ(PlayerInfo.totalMoney - bank, paid);
    clock->Advance(std::chrono::hours(24) - std::chrono::seconds(90));
    Tick();
    EXPECT_TRUE(daily.GetComponent<Button>()->IsInteractable());
    EXPECT_EQ(daily.FindChild("caption")->GetComponent<Label>()->Text(), "watch video");
}

// A video a real provider reports skipped pays nothing and leaves the reward on offer: the player
// is told so for a moment, and a second word while it shows keeps it up for its full while again.
TEST_F(HoldScreenButtons, ASkippedVideoSaysNoVideoIsAvailableAndPaysNothing) {
    const GameObject& notice = scene().FindComponent<NoVideoNotice>()->gameObject();  // hidden: not found by name
    EXPECT_FALSE(notice.ActiveInHierarchy());
    const long long bank = PlayerInfo.totalMoney;
    AdsManager& ads = *scene().FindComponent<AdsManager>();
    ads.DailyCashRewSkip();
    Tick();
    EXPECT_TRUE(notice.ActiveInHierarchy());
    EXPECT_EQ(notice.FindChild("message")->GetComponent<Label>()->Text(), "No video available right now");
    EXPECT_EQ(PlayerInfo.totalMoney, bank);
    EXPECT_EQ(PlayerInfo.lastDailyRewShowTime, PlayerInfoRecord::kNever);
    EXPECT_FALSE(Shown("DailyRew"));
    RunFor(2.0f);
    ads.DailyCashRewSkip();
    RunFor(1.0f);  // past the first word's while
    EXPECT_TRUE(notice.ActiveInHierarchy());
    RunFor(2.0f);
    EXPECT_FALSE(notice.ActiveInHierarchy());
    EXPECT_TRUE(Found("daily").GetComponent<Button>()->IsInteractable());
}

// The start-up popup opened again from the hold screen: playing offline only closes it.
TEST_F(HoldScreenButtons, PlayingOfflineFromSignInClosesThePopupOnTheHoldScreen) {
    game().Ui().ShowStartReconnect();
    Tick();
    Press(*Found("StartReconnect").FindChild("panel"), "offline");
    EXPECT_FALSE(Shown("StartReconnect"));
    EXPECT_EQ(ScreenFlow::instance->Current(), ScreenFlow::Screen::Hold);
    EXPECT_TRUE(Found("hold").ActiveInHierarchy());
}

// A record screen and a notice that show when the language changes are written again at once,
// the figures they were filled with in the new words.
TEST_F(HoldScreenButtons, AnOpenRecordScreenAndANoticeFollowTheLanguage) {
    Press(Found("services"), "achievements");
    auto text = [this](const char* parent, const char* name) {
        return Found(parent).FindChild(name)->GetComponent<Label>()->Text();
    };
    EXPECT_EQ(text("achievementsScreen", "count"), "0 of 15 earned");
    SharePicture();
    EXPECT_EQ(text("shareToast", "message"), "Picture saved to\n/tmp/starlane.png");

    GameSettings.language = Language::German;
    scene().FindComponent<GameEvents>()->settingsChanged.Send(GameSettings);
    EXPECT_EQ(text("achievementsScreen", "count"), "0 von 15 erreicht");
    EXPECT_EQ(text("achievementsScreen", "title"), "<b>Erfolge</b>");
    EXPECT_EQ(Found("achievementsScreen").FindChild("achievement")->FindChild("goal")->GetComponent<Label>()->Text(),
              "Bring einen Raumfahrer zu einer Station");
    EXPECT_EQ(text("shareToast", "message"), "Bild gespeichert in\n/tmp/starlane.png");
}
