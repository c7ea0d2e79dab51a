/*
 * Puts the game's counters, stage header and daily reward on screen and passes requests on to the
 * services. Counter changes arrive in two ways: OnCreate connects events that carry the new value,
 * while the Change and Update methods read it from GameInfo and PlayerInfo; both end in the same
 * private Show functions. OnStart finds the ads manager and header animation that later calls use.
 * Share, leaderboard and achievement calls that fail end in a reconnect popup.
 */
#include "game/ui/UIManager.hpp"

#include <chrono>
#include <cstdio>
#include <string>

#include "game/core/GameEvents.hpp"
#include "game/core/GameInfo.hpp"
#include "game/core/GroupedNumber.hpp"
#include "game/core/PlayerInfo.hpp"
#include "game/core/Texts.hpp"
#include "game/services/AchivementsManager.hpp"
#include "game/services/AdsManager.hpp"
#include "game/services/LeaderboardManager.hpp"
#include "game/services/ShareManager.hpp"
#include "platform/audio/SoundSource.hpp"
#include "platform/core/Log.hpp"
#include "platform/device/Device.hpp"
#include "platform/render/AnimationController.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Popup.hpp"

namespace {
// Both are white: only the alpha tells an empty seat from a taken one.
constexpr glm::vec4 kEmptySeat{1.0f, 1.0f, 1.0f, 0.5f};
constexpr glm::vec4 kTakenSeat{1.0f, 1.0f, 1.0f, 1.0f};
}  // namespace

void UIManager::OnCreate() {
    instance = this;
    // At creation: the save's load refreshes the cash labels before the first frame.
    GameEvents* events = scene().FindComponent<GameEvents>();
    // Without GameEvents the counters move only when the Change and Update methods are called.
    if (!events) return;
    cashChanged_ = events->cashChanged.Connect([this](int total) { ShowBank(total); });
    runCashChanged_ = events->runCashChanged.Connect([this](int cash) { ShowRunCash(cash); });
    spaceMansChanged_ = events->spaceMansChanged.Connect([this](int aboard) { ShowSeats(aboard); });
    visibleMultChanged_ = events->visibleMultChanged.Connect([this](int mult, bool bonus) { ShowMult(mult, bonus); });
    stageHeaderShown_ = events->stageHeaderShown.Connect([this](std::string_view name) { ShowStageHeader(name); });
    stageHeaderHidden_ = events->stageHeaderHidden.Connect([this] { HideStageHeader(); });
}

void UIManager::OnStart() {
    stageHeaderAnim = stageHeader->gameObject().GetComponent<AnimationController>();
    am = scene().FindComponent<AdsManager>();
    if (!canvas) canvas = scene().FindComponent<Canvas>();
    // Set by the designer, or the holder's images: a holder that shows only in a run may be
    // out of sight now.
    if (spaceMansImages.empty()) spaceMansImagesHolder->GetComponentsInChildren(spaceMansImages);
}

void UIManager::OnDestroy() {
    // Another manager may have taken the pointer in its own OnCreate; clearing it then would lose
    // that one.
    if (instance == this) instance = nullptr;
}

void UIManager::FrameStep() {
    const DateTime last = PlayerInfo.lastDailyRewShowTime;
    const DateTime now = device->Now();
    const DateTime next = last.AddDays(1);
    // The countdown runs for one day after the last reward; with none yet, or once the day is
    // over, the video is offered below.
    if (last != PlayerInfoRecord::kNever && now < next) {
        // Whole days of a clock set back are not shown: only the parts of one day.
        const auto remaining = std::chrono::duration_cast<std::chrono::seconds>(next - now).count();
        // 3725 seconds left give 01:02:05; 25 hours left, as after a clock set back, give
        // 01:00:00.
        const long long hours = (remaining / 3600) % 24, minutes = (remaining / 60) % 60, seconds = remaining % 60;
        char text[64];
        std::snprintf(text, sizeof text, "<mspace=35>%02lld<i>:</i>%02lld<i>:</i>%02lld", hours, minutes, seconds);
        dailyRewText->SetText(text);
        dailyRewButton->SetInteractable(false);
        return;
    }
    dailyRewText->SetText(Texts::Get(TextKey::WatchVideo));
    dailyRewButton->SetInteractable(true);
}

void UIManager::ShowDailyAd() {
    // Tests the day again instead of relying on the button's state, so an early call does nothing.
    if (device->Now() >= PlayerInfo.lastDailyRewShowTime.AddDays(1)) am->ShowDailyCashRewAd();
}

void UIManager::ChangeCashCount() {
    ShowRunCash(GameInfo.curMoney);
    ShowBank(PlayerInfo.totalMoney);
}

// Grouped as the device writes large numbers, beside a coin: amounts to read at a glance.
void UIManager::ShowRunCash(int cash) { gameCashCount->SetText(GroupedNumber(cash, GroupSeparator())); }

void UIManager::ShowBank(int total) { totalCashCount->SetText(GroupedNumber(total, GroupSeparator())); }

std::string_view UIManager::GroupSeparator() const {
    // A comma stands in while no device is set.
    return device ? device->Numbers().groupSeparator : std::string_view(",");
}

void UIManager::ChangeSpaceMansCount() { ShowSeats(GameInfo.curSpaceMans); }

// Dims every icon, then lights the first `aboard` of them: 3 aboard with 5 icons leaves the last
// two dimmed. A count above the number of icons lights them all. Icons past the count keep the
// enabled state ShowHold gave them.
void UIManager::ShowSeats(int aboard) {
    for (Image* icon : spaceMansImages) icon->SetColor(kEmptySeat);
    for (int i = 0; i < aboard && i < static_cast<int>(spaceMansImages.size()); ++i) {
        spaceMansImages[static_cast<std::size_t>(i)]->SetEnabled(true);
        spaceMansImages[static_cast<std::size_t>(i)]->SetColor(kTakenSeat);
    }
}

void UIManager::ShowHold() {
    bHold->SetActive(true);
    // Switching all icons off first drops those left from a larger hold; then one icon per seat
    // comes back, as far as there are icons. Each starts as empty, so men already aboard show only
    // after the next ShowSeats.
    for (Image* icon : spaceMansImages) icon->SetEnabled(false);
    for (int i = 0; i < GameInfo.maxSpaceMans && i < static_cast<int>(spaceMansImages.size()); ++i) {
        spaceMansImages[static_cast<std::size_t>(i)]->SetEnabled(true);
        spaceMansImages[static_cast<std::size_t>(i)]->SetColor(kEmptySeat);
    }
}

void UIManager::HideHold() { bHold->SetActive(false); }

void UIManager::UpdateVisibleMult() { ShowMult(GameInfo.curVisibleMult, GameInfo.scoreMultOn); }

void UIManager::ShowMult(int mult, bool bonus) {
    curVisibleMult->SetColor(bonus ? bonusColor : defaultColor);
    curVisibleMult->SetText("<size=40>x</size>" + std::to_string(mult));
}

void UIManager::ShowStageHeader(std::string_view name) {
    stageHeader->SetText(name);
    stageHeaderAnim->Play("Show");
    AS->Play();
}

void UIManager::HideStageHeader() { stageHeaderAnim->Play("Hide"); }

bool UIManager::ShowX3Popup() {
    // True is returned only once the popup has been told to show; with no ad ready or no such
    // popup, nothing opens and the caller gets false.
    if (!am->isRewAdReady()) {
        Log::Line("Rew Ad not ready");
        return false;
    }
    Popup* popup = FindPopupOrLog("x3Money");
    if (!popup) return false;
    // Widened before doubling: 1500000000 gives 3000000000, which a 32-bit int cannot hold.
    popup->SetTexts({std::to_string(GameInfo.curMoney), std::to_string(static_cast<long long>(GameInfo.curMoney) * 2)});
    popup->Show();
    return true;
}

void UIManager::Share() {
    if (!ShareManager::instance || !ShareManager::instance->Share()) ShowReconnectIC();
}

void UIManager::ShowLeaderboard() {
    if (!LeaderboardManager::instance || !LeaderboardManager::instance->ShowLeaderboard()) ShowReconnectGSPopup();
}

void UIManager::ShowAchivements() {
    if (!AchivementsManager::ShowAchivements()) ShowReconnectGSPopup();
}

void UIManager::SendReports(bool hideMode) {
    LeaderboardManager* board = LeaderboardManager::instance;
    // hideMode silences only the popup: without an initialized leaderboard nothing is reported in
    // either mode, achievements included.
    if (board && board->IsInitializes()) {
        board->ReportCash();
        board->ReportScore();
        AchivementsManager::ReportProgressDrive();
    } else if (!hideMode) {
        ShowReconnectGSPopup();
    }
}

Popup* UIManager::FindPopupOrLog(std::string_view name) const {
    Popup* popup = canvas->FindPopup(name);
    if (!popup) Log::Line("popup null");
    return popup;
}

void UIManager::ShowPopup(std::string_view name) {
    if (Popup* popup = FindPopupOrLog(name)) popup->Show();
}

void UIManager::ShowReconnectIC() { ShowPopup("ReconnectIC"); }

void UIManager::ShowStartReconnect() { ShowPopup("StartReconnect"); }

void UIManager::ShowReconnectGSPopup() { ShowPopup("ReconnectGS"); }
