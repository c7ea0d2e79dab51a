#include "game/world/Obstacle.hpp"

#include "game/core/GameEvents.hpp"
#include "game/world/DestroyManager.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"

void Obstacle::Init() {
    startT = gameObject().Parent();
    startPos = transform().LocalPosition();
    isInited = true;
    events_ = scene().FindComponent<GameEvents>();
}

void Obstacle::OnActivate() { enable = true; }

void Obstacle::FrameStep() {
    if (enable && transform().Position().z <= despawnCoord) Disable(-1);
}

void Obstacle::Disable(int sound) {
    if (!isInited) {
        // A part of a composite that was never pooled by itself: it stays where it is, and
        // ObstaclesEnabler shows it again at the composite's next spawn.
        gameObject().SetActive(false);
        enable = false;
        return;
    }
    if (sound == 0 && events_) events_->bonusPicked.Send();
    gameObject().SetParent(startT);
    transform().SetLocalPosition(startPos);
    enable = false;
    gameObject().SetActive(false);
}

void Obstacle::DestroyEffect() {
    if (!isDestroyable) return;
    if (DestroyManager::instance) DestroyManager::instance->SpawnDestroy(transform().Position(), false);
    Disable(-1);
}
