/*
 * Checks two popups with what surrounds them: the daily reward, from payout to stored record, and
 * the start popup's offline and reconnect choices. Both tests tick once, then call the handlers
 * directly instead of showing an ad or clicking a button.
 */
#include <gmock/gmock.h>

#include "GameFixture.hpp"
#include "game/core/PlayerInfo.hpp"
#include "game/save/PlayerInfoSave.hpp"
#include "game/services/AdsManager.hpp"
#include "game/ui/Popup3.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Popup.hpp"

namespace {
class Rewards : public GameFixture {};
}  // namespace

TEST_F(Rewards, ACompletedDailyAdPaysStampsSavesAndShowsTheAmount) {
    Tick();
    const int bank = PlayerInfo.totalMoney;
    // Fixes the random draw, so the amount paid is known to be 1234.
    ScriptRandom({1234});
    AdsManager::instance->DailyCashRewComp();
    EXPECT_EQ(PlayerInfo.totalMoney - bank, 1234);
    EXPECT_EQ(PlayerInfo.lastDailyRewShowTime, kToday);
    Popup& popup = *game().UiCanvas().FindPopup("DailyRew");
    EXPECT_TRUE(popup.IsShown());
    EXPECT_EQ(popup.Labels()[0]->Text(), "1,234");  // grouped as the bank is
    // In the store at once, read back as the next launch would.
    SaveStore reread(folder.Path(), *clock);
    // A second store on the same folder reads what was written, not what the game holds in memory.
    const std::optional<PlayerInfoSave> saved = reread.Load<PlayerInfoSave>("PlayerInfo");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->totalMoney, PlayerInfo.totalMoney);
    EXPECT_EQ(saved->lastDailyRedShowTime, kToday);
}

TEST_F(Rewards, PlayingOfflineSendsGameLoadedBeforeTheStartPopupCloses) {
    Tick();
    Popup& popup = *game().UiCanvas().FindPopup("StartReconnect");
    popup.Show();
    bool shownWhenLoaded = false;
    // Notes the popup's state at the moment of the event; after PlayOffline returns, the order
    // could no longer be seen.
    Connection loaded = game().UiCanvas().Events().Listen("GameLoaded", [&] { shownWhenLoaded = popup.IsShown(); });
    popup.gameObject().GetComponent<Popup3>()->PlayOffline();
    EXPECT_TRUE(shownWhenLoaded);
    EXPECT_FALSE(popup.IsShown());
    popup.Show();
    popup.gameObject().GetComponent<Popup3>()->Reconnect();  // no game services: it stays open
    EXPECT_TRUE(popup.IsShown());
}
