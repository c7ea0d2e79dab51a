/*
 * Queues text makers and shows them in order. Show starts the chain only when nothing is on
 * display; Next then schedules itself until the queue is empty.
 */
#include "game/ui/Toast.hpp"

#include <utility>

#include "game/core/GameEvents.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Label.hpp"

void Toast::OnCreate() {
    if (GameEvents* events = scene().FindComponent<GameEvents>())
        languageChanged_ = events->languageChanged.Connect([this] {
            if (showing_) label->SetText(showing_());
        });
}

void Toast::Show(Words words) {
    waiting_.push_back(std::move(words));
    if (!showing_) Next();
}

void Toast::Next() {
    // Cleared first, so an empty queue leaves Show free to start again.
    showing_ = nullptr;
    gameObject().SetActive(!waiting_.empty());
    if (waiting_.empty()) return;
    showing_ = std::move(waiting_.front());
    waiting_.erase(waiting_.begin());
    label->SetText(showing_());
    Schedule("Next", showSeconds, [this] { Next(); });
}
