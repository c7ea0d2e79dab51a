/*
 * Brings a running game to one chosen screen, step by step, and tells when it has stood there long
 * enough for its opening to be over. Step first asks Stands; until that holds, it acts on what the
 * game shows, pressing or clicking on the hold screen and paying or crashing during a run. The
 * record screens take a longer way: six short runs are flown first, and each has to reach the
 * saved history before the next press. Due and GaveUp only read the clock, so the caller has to
 * keep calling Step and decide when to end.
 */
#include "sim/PicturedScreen.hpp"

#include <array>
#include <utility>

#include "game/content/Game.hpp"
#include "game/core/GameInfo.hpp"
#include "game/core/GameMngr.hpp"
#include "game/player/PlayerControl.hpp"
#include "game/save/SaveManager.hpp"
#include "game/services/AdsManager.hpp"
#include "game/ui/NoVideoNotice.hpp"
#include "game/ui/Popup1Button.hpp"
#include "game/ui/ScreenFlow.hpp"
#include "game/ui/UIManager.hpp"
#include "platform/core/ScriptedInput.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/ElementRect.hpp"
#include "platform/ui/Popup.hpp"

namespace {
using Name = PicturedScreen::Name;

// Both Named and Names read this table, and Names lists it in this order. The count must match the
// entries: a larger one would leave blank names at the end, which an empty text would match.
constexpr std::array<std::pair<std::string_view, Name>, 13> kNames{{{"hold", Name::Hold},
                                                                    {"shop", Name::Shop},
                                                                    {"results", Name::Results},
                                                                    {"double-cash", Name::DoubleCash},
                                                                    {"daily-reward", Name::DailyReward},
                                                                    {"no-video", Name::NoVideo},
                                                                    {"reconnect", Name::Reconnect},
                                                                    {"pause", Name::Pause},
                                                                    {"settings", Name::Settings},
                                                                    {"leaderboard", Name::Leaderboard},
                                                                    {"achievements", Name::Achievements},
                                                                    {"stats", Name::Stats},
                                                                    {"achievement", Name::Achievement}}};
// How long each run flown for a record screen lasts before its crash, in seconds: runs of
// different scores, the best among them.
constexpr std::array<double, 6> kRecordRuns{6.0, 14.0, 4.0, 21.0, 9.0, 12.0};
// Longer than every fade of a screen's opening (a popup over a crash: 1.7 s) and the results'
// count and coins (1.9 s).
constexpr double kSettleSeconds = 2.0;
// Counted from the start of the scene's clock. The six record runs take 6 + 14 + 4 + 21 + 9 + 12 =
// 66 s in flight, which leaves 84 s for loading, the screens between runs and the opening.
constexpr double kGiveUpSeconds = 150.0;
// Into a run: when the double-cash run gets its cash, and when a run crashes; the cash is held
// back for half a second, and a crash within it takes the cash away again.
constexpr double kPayAt = 1.0;
// Paid at 1.0 s, the cash is held until 1.5 s, so a crash at 2.5 s comes well after it is banked.
constexpr double kCrashAt = 2.5;
// The settling time comes on top: the run counts as standing from 2.0 s and is due at 4.0 s.
constexpr double kPausedRunSeconds = 2.0;
constexpr double kFareAt = 1.0;

bool PopupShown(const Game& game, std::string_view name) {
    const Popup* popup = game.UiCanvas().FindPopup(name);
    return popup && popup->IsShown();
}

// Until a ScreenFlow exists the answer is Loading, which matches neither of the hold screen
// branches in Step.
ScreenFlow::Screen CurrentScreen() {
    return ScreenFlow::instance ? ScreenFlow::instance->Current() : ScreenFlow::Screen::Loading;
}
}  // namespace

// The match is exact, case included; an unknown text gives no value.
std::optional<PicturedScreen::Name> PicturedScreen::Named(std::string_view text) {
    for (const auto& [name, value] : kNames)
        if (name == text) return value;
    return std::nullopt;
}

std::string PicturedScreen::Names() {
    std::string names;
    for (const auto& [name, value] : kNames) names += std::string(names.empty() ? "" : ", ") + std::string(name);
    return names;
}

void PicturedScreen::Step(ScriptedInput& finger) {
    const double now = game_.scene().Time().time;
    // A press lasts from one Step to the next. The release comes before the early returns below,
    // so the finger is lifted even if the screen already stands.
    if (pressing_) {
        finger.ReleasePointer();
        pressing_ = false;
    }
    const bool stands = Stands();
    // -1 means the screen is not up. Losing it starts the settling over: shown at 10.0 s, gone at
    // 11.0 and back at 11.5, it is due at 13.5 rather than 12.0.
    if (!stands) standsSince_ = -1.0;
    if (stands && standsSince_ < 0.0) standsSince_ = now;
    if (stands) return;
    const ScreenFlow::Screen current = CurrentScreen();
    // This comes before the general hold branch, which would use up acted_ on a call that does
    // nothing for record screens, and FlyOrOpen would then not open them.
    if (RecordScreen() && !game_.Manager().generateStarted &&
        (current == ScreenFlow::Screen::Hold || current == ScreenFlow::Screen::Results)) {
        // A start time left over while no run is going means one has just ended. Clearing it
        // counts that run once, and clearing crashed_ lets the next one crash.
        if (runStart_ >= 0.0) {
            runStart_ = -1.0;
            crashed_ = false;
            ++runsEnded_;
        }
        FlyOrOpen(finger);
        return;
    }
    // acted_ makes this a single move: later frames on the hold screen do not click or press
    // again.
    if (!acted_ && current == ScreenFlow::Screen::Hold) {
        acted_ = true;
        OnHoldScreen(finger);
        return;
    }
    if (game_.Manager().generateStarted) {
        // The first frame seen in flight becomes second zero for InRun.
        if (runStart_ < 0.0) runStart_ = now;
        InRun(now - runStart_);
        return;
    }
    // The run of the results earned cash after all: the offer is declined, as the headless
    // sessions decline it.
    const Popup* offer = game_.UiCanvas().FindPopup("x3Money");
    const Popup1Button* controller = offer ? offer->gameObject().GetComponent<Popup1Button>() : nullptr;
    // Double-cash is left out because there the offer is the screen wanted.
    if ((name_ == Name::Results || RecordScreen()) && offer && offer->IsShown() &&
        controller->noButton->ActiveInHierarchy())
        controller->noButton->GetComponent<Button>()->Click();
}

bool PicturedScreen::RecordScreen() const {
    return name_ == Name::Leaderboard || name_ == Name::Achievements || name_ == Name::Stats;
}

// Puts the finger down only; pressing_ tells the next Step to lift it.
void PicturedScreen::Press(ScriptedInput& finger) {
    finger.SetPointer(true, game_.HoldButton().GetComponent<ElementRect>()->ScreenPosition());
    pressing_ = true;
}

// Called on every idle frame between runs. runsPressed_ equals runsEnded_ or is one ahead: at 3
// pressed and 2 ended it waits, and at 3 and 3, with three runs in the history, it presses for the
// fourth.
void PicturedScreen::FlyOrOpen(ScriptedInput& finger) {
    if (runsPressed_ > runsEnded_) return;  // pressed: the run begins with the release
    // A run's report reaches the records a second after the hold screen is back.
    if (game_.Saves().records.history.Runs().size() < runsEnded_) return;
    // After the sixth run is recorded there is nothing left to press for, and the screen can be
    // opened over a full history.
    if (runsPressed_ < kRecordRuns.size()) {
        ++runsPressed_;
        Press(finger);
        return;
    }
    if (acted_) return;
    acted_ = true;
    // Step comes here for the record screens alone, so the last choice can only be Stats.
    const char* button = name_ == Name::Leaderboard    ? "leaderboard"
                         : name_ == Name::Achievements ? "achievements"
                                                       : "stats";
    game_.scene().Find("services")->FindChild(button)->GetComponent<Button>()->Click();
}

// Screens that can be opened from here are opened directly, while those that need a run first get
// a press and are finished by InRun or by time. With no default case, a compiler that checks
// switches can point out a new name.
void PicturedScreen::OnHoldScreen(ScriptedInput& finger) {
    switch (name_) {
        case Name::Hold:
            return;
        case Name::Shop:
            game_.HoldButton().FindChild("shop")->GetComponent<Button>()->Click();
            return;
        case Name::DailyReward:
            game_.Ui().dailyRewButton->Click();
            return;
        case Name::NoVideo:
            // A video the provider reports skipped, as a real one may.
            game_.scene().FindComponent<AdsManager>()->DailyCashRewSkip();
            return;
        case Name::Reconnect:
            game_.Ui().ShowStartReconnect();
            return;
        case Name::Settings:
            game_.scene().Find("settings")->GetComponent<Button>()->Click();
            return;
        case Name::Results:
        case Name::DoubleCash:
        case Name::Pause:
        case Name::Achievement:
            Press(finger);
            return;
        case Name::Leaderboard:
        case Name::Achievements:
        case Name::Stats:
            return;  // FlyOrOpen
    }
}

// Runs on each frame of flight, so paid_ and crashed_ keep the payment, the fare and the crash
// from repeating once their second has passed.
void PicturedScreen::InRun(double seconds) {
    if (name_ == Name::DoubleCash && !paid_ && seconds >= kPayAt) {
        paid_ = true;
        game_.Manager().EndStageCash(100, 200);  // a stage's bonus
    }
    if (name_ == Name::Achievement && !paid_ && seconds >= kFareAt) {
        paid_ = true;
        // Two space men aboard at a station: the first fare's achievement.
        GameInfo.curSpaceMans = 2;
        // The count is set first so that the ship enters the station with its passengers aboard.
        game_.Ship().StationEnter();
    }
    // runsEnded_ is the index of the run in progress: the first crashes at 6.0 s, the fourth at
    // 21.0 s. The remainder keeps the index in range if a seventh should begin.
    const double crashAt = RecordScreen() ? kRecordRuns[runsEnded_ % kRecordRuns.size()] : kCrashAt;
    if ((name_ == Name::Results || name_ == Name::DoubleCash || RecordScreen()) && !crashed_ && seconds >= crashAt) {
        crashed_ = true;
        // The fatal contact itself, explosion and all; nothing in particular was hit.
        PlayerControl& ship = game_.Ship();
        ship.ObstacleHit(ship.gameObject());
    }
}

// Judges by what the game shows, not by what was pressed. Depending on the screen, the sign is the
// current ScreenFlow screen, a shown popup, or an object found in the scene by name.
bool PicturedScreen::Stands() const {
    switch (name_) {
        case Name::Hold:
            return CurrentScreen() == ScreenFlow::Screen::Hold;
        case Name::Shop:
            return game_.scene().Find("shopScreen") != nullptr;
        case Name::Results:
            return CurrentScreen() == ScreenFlow::Screen::Results;
        case Name::DoubleCash:
            return PopupShown(game_, "x3Money");
        case Name::DailyReward:
            return PopupShown(game_, "DailyRew");
        case Name::NoVideo:
            return game_.scene().FindComponent<NoVideoNotice>()->gameObject().ActiveInHierarchy();
        case Name::Reconnect:
            return PopupShown(game_, "StartReconnect");
        case Name::Settings:
            return PopupShown(game_, "Settings");
        case Name::Pause:
            // Needs a start time set by an earlier Step in this run, so the first frame of flight
            // does not count.
            return runStart_ >= 0.0 && game_.Manager().generateStarted &&
                   game_.scene().Time().time - runStart_ >= kPausedRunSeconds;
        case Name::Leaderboard:
            return game_.scene().Find("leaderboardScreen") != nullptr;
        case Name::Achievements:
            return game_.scene().Find("achievementsScreen") != nullptr;
        case Name::Stats:
            return game_.scene().Find("statsScreen") != nullptr;
        case Name::Achievement:
            return game_.scene().Find("achievementToast") != nullptr;
    }
    return false;
}

// standsSince_ changes only in Step, so the answer is as fresh as the last call. A shop first seen
// at 5.0 s is due from 7.0 s.
bool PicturedScreen::Due() const {
    return standsSince_ >= 0.0 && game_.scene().Time().time - standsSince_ >= kSettleSeconds;
}

// Independent of Due: a screen that settles late can make both true, and Step itself does not stop
// at this limit.
bool PicturedScreen::GaveUp() const { return game_.scene().Time().time >= kGiveUpSeconds; }
