/*
 * Settles rewarded ads on the spot, with no video played. A double-cash request remembers its
 * offer and answers it through X2RevCompl, while a daily-cash request pays a random sum and shows
 * a popup. The skip handlers carry the opposite outcome for each kind.
 */
#include "game/services/AdsManager.hpp"

#include "game/core/GameEvents.hpp"
#include "game/core/GroupedNumber.hpp"
#include "game/core/PlayerInfo.hpp"
#include "game/player/PlayerControl.hpp"
#include "game/services/AdOffer.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/device/Device.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Popup.hpp"

void AdsManager::OnCreate() {
    instance = this;
    events_ = scene().FindComponent<GameEvents>();
}

void AdsManager::OnStart() { pc = scene().FindComponent<PlayerControl>(); }

void AdsManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void AdsManager::ShowRewAd(AdOffer* from) {
    // Must be set before X2RevCompl, which answers through this pointer within the same call. The
    // offer stays its owner's: AdOffer's protected destructor rules out deleting it from here.
    AdFrom = from;
    whatAd = 0;
    X2RevCompl();
    Log::Line("Rewarded ad has completed. The user should be rewarded now.");
}

// The same video as the double cash's: with no real provider it is watched at once, and the
// day's reward is paid. A provider's skip would come through DailyCashRewSkip.
void AdsManager::ShowDailyCashRewAd() {
    whatAd = 1;
    DailyCashRewComp();
    Log::Line("Rewarded ad has completed. The user should be rewarded now.");
}

void AdsManager::DailyCashRewSkip() {
    if (events_) events_->dailyAdSkipped.Send();
}

void AdsManager::X2RevCompl() {
    if (AdFrom) AdFrom->Answered(true);
}

void AdsManager::X2RevSkip() {
    if (AdFrom) AdFrom->Answered(false);
}

void AdsManager::DailyCashRewComp() {
    const int amount = Rand().Range(500, 2000);
    pc->CollectMoney(amount);
    PlayerInfo.lastDailyRewShowTime = device->Now();
    // Sent after both the money and the date are in place, so listeners find the two together.
    if (events_) events_->progressChanged.Send();
    Canvas* canvas = scene().FindComponent<Canvas>();
    Popup* popup = canvas ? canvas->FindPopup("DailyRew") : nullptr;
    // The reward is already paid by now; a missing popup costs only the message.
    if (!popup) {
        Log::Line("popup null");
        return;
    }
    popup->SetTexts({GroupedNumber(amount, device->Numbers().groupSeparator)});
    popup->Show();
}
