#include "game/ui/NoVideoNotice.hpp"

#include "game/core/GameEvents.hpp"
#include "platform/scene/Scene.hpp"

void NoVideoNotice::OnCreate() {
    if (GameEvents* events = scene().FindComponent<GameEvents>())
        skipped_ = events->dailyAdSkipped.Connect([this] { Show(); });
}

void NoVideoNotice::Show() {
    gameObject().SetActive(true);
    // A hide left over from an earlier word must not cut this one short.
    const int show = ++shows_;
    Schedule("Hide", showSeconds, [this, show] {
        if (show == shows_) gameObject().SetActive(false);
    });
}
