/*
 * Turns canvas events into one current screen, and Show sets every screen object from that single
 * value. Entering the load screen goes through Load, which also restarts the bar; leaving it by
 * any event goes through Show, which fills the bar.
 */
#include "game/ui/ScreenFlow.hpp"

#include "platform/render/AnimationController.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/ProgressIndicator.hpp"

namespace {
// The bar stops short of the end until the wait is really over.
constexpr float kExpectedShare = 0.9f;

void SetAll(const std::vector<GameObject*>& objects, bool active) {
    for (GameObject* object : objects) object->SetActive(active);
}
}  // namespace

void ScreenFlow::OnCreate() {
    instance = this;
    UiEvents& events = canvas->Events();
    // Counts only during the first load. Once that screen has been left starting_ stays false, so
    // this event cannot end the load screen of a restart.
    listening_.push_back(events.Listen("GameLoaded", [this] {
        if (starting_ && current_ == Screen::Loading) Show(Screen::Hold);
    }));
    listening_.push_back(events.Listen("Game", [this] { Show(Screen::Run); }));
    listening_.push_back(events.Listen("LoadScreen", [this] {
        Load(restartLoadSeconds);
        if (loadOpening) loadOpening->Play("Open");
    }));
    listening_.push_back(events.Listen("ShowRunStats", [this] { Show(Screen::Results); }));
    // Show finds Loading already current here, so starting_ stays true for the first wait.
    Load(startLoadSeconds);
}

void ScreenFlow::OnDestroy() {
    listening_.clear();
    // A newer ScreenFlow may have taken the pointer already; it must not be cleared then.
    if (instance == this) instance = nullptr;
}

void ScreenFlow::CloseResults() {
    // A press that arrives after the next run has begun must not take the run's HUD away.
    if (current_ == Screen::Results) Show(Screen::Hold);
}

void ScreenFlow::Load(float seconds) {
    Show(Screen::Loading);
    loadBar->SetValue(0.0f);
    loadBar->SetDuration(seconds);
    loadBar->AnimateTo(kExpectedShare);
}

void ScreenFlow::Show(Screen screen) {
    // Loading shown again while loading skips this, so the bar is not filled just before Load sets
    // it back to 0.
    if (current_ == Screen::Loading && screen != Screen::Loading) {
        loadBar->SetValue(1.0f);
        starting_ = false;
    }
    current_ = screen;
    loadScreen->SetActive(screen == Screen::Loading);
    SetAll(holdScreen, screen == Screen::Hold || screen == Screen::Results);
    if (title) title->SetActive(screen == Screen::Hold);
    SetAll(runHud, screen == Screen::Run);
    results->SetActive(screen == Screen::Results);
}
