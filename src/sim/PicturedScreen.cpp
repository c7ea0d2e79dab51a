#include "sim/PicturedScreen.hpp"

#include <array>
#include <utility>

#include "game/content/Game.hpp"
#include "game/core/GameMngr.hpp"
#include "game/player/PlayerControl.hpp"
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

constexpr std::array<std::pair<std::string_view, Name>, 9> kNames{{{"hold", Name::Hold},
                                                                   {"shop", Name::Shop},
                                                                   {"results", Name::Results},
                                                                   {"double-cash", Name::DoubleCash},
                                                                   {"daily-reward", Name::DailyReward},
                                                                   {"no-video", Name::NoVideo},
                                                                   {"reconnect", Name::Reconnect},
                                                                   {"pause", Name::Pause},
                                                                   {"settings", Name::Settings}}};
// Longer than every fade of a screen's opening.
constexpr double kSettleSeconds = 1.5;
constexpr double kGiveUpSeconds = 60.0;
// Into a run: when the double-cash run gets its cash, and when a run crashes; the cash is held
// back for half a second, and a crash within it takes the cash away again.
constexpr double kPayAt = 1.0;
constexpr double kCrashAt = 2.5;
constexpr double kPausedRunSeconds = 2.0;

bool PopupShown(const Game& game, std::string_view name) {
    const Popup* popup = game.UiCanvas().FindPopup(name);
    return popup && popup->IsShown();
}

ScreenFlow::Screen CurrentScreen() {
    return ScreenFlow::instance ? ScreenFlow::instance->Current() : ScreenFlow::Screen::Loading;
}
}  // namespace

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
    if (pressing_) {
        finger.ReleasePointer();
        pressing_ = false;
    }
    const bool stands = Stands();
    if (!stands) standsSince_ = -1.0;
    if (stands && standsSince_ < 0.0) standsSince_ = now;
    if (stands) return;
    if (!acted_ && CurrentScreen() == ScreenFlow::Screen::Hold) {
        acted_ = true;
        OnHoldScreen(finger);
        return;
    }
    if (game_.Manager().generateStarted) {
        if (runStart_ < 0.0) runStart_ = now;
        InRun(now - runStart_);
        return;
    }
    // The run of the results earned cash after all: the offer is declined, as the headless
    // sessions decline it.
    const Popup* offer = game_.UiCanvas().FindPopup("x3Money");
    const Popup1Button* controller = offer ? offer->gameObject().GetComponent<Popup1Button>() : nullptr;
    if (name_ == Name::Results && offer && offer->IsShown() && controller->noButton->ActiveInHierarchy())
        controller->noButton->GetComponent<Button>()->Click();
}

void PicturedScreen::OnHoldScreen(ScriptedInput& finger) {
    switch (name_) {
        case Name::Hold:
            return;
        case Name::Shop:
            game_.HoldButton().FindChild("shop")->GetComponent<Button>()->Click();
            return;
        case Name::DailyReward:
            // What a watched video pays, as a real ads provider would report it.
            game_.scene().FindComponent<AdsManager>()->DailyCashRewComp();
            return;
        case Name::NoVideo:
            game_.Ui().dailyRewButton->Click();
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
            finger.SetPointer(true, game_.HoldButton().GetComponent<ElementRect>()->ScreenPosition());
            pressing_ = true;
            return;
    }
}

void PicturedScreen::InRun(double seconds) {
    if (name_ == Name::DoubleCash && !paid_ && seconds >= kPayAt) {
        paid_ = true;
        game_.Manager().EndStageCash(100, 200);  // a stage's bonus
    }
    if ((name_ == Name::Results || name_ == Name::DoubleCash) && !crashed_ && seconds >= kCrashAt) {
        crashed_ = true;
        // The fatal contact itself, explosion and all; nothing in particular was hit.
        PlayerControl& ship = game_.Ship();
        ship.ObstacleHit(ship.gameObject());
    }
}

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
            return runStart_ >= 0.0 && game_.Manager().generateStarted &&
                   game_.scene().Time().time - runStart_ >= kPausedRunSeconds;
    }
    return false;
}

bool PicturedScreen::Due() const {
    return standsSince_ >= 0.0 && game_.scene().Time().time - standsSince_ >= kSettleSeconds;
}

bool PicturedScreen::GaveUp() const { return game_.scene().Time().time >= kGiveUpSeconds; }
