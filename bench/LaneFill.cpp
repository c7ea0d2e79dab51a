/*
 * Moves the inactive children of the level's pool holders under its obstacle parent, switches them
 * on in a fixed grid, and counts what is then active there.
 */
#include "LaneFill.hpp"

#include "game/content/Game.hpp"
#include "game/level/LevelGeneration.hpp"
#include "game/level/Space.hpp"
#include "game/world/DestroyManager.hpp"
#include "platform/physics/Volume.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "platform/scene/GameObject.hpp"

LaneFill::LaneFill(Game& game) : game_(game) {
    parked_.reserve(4096);
    volumes_.reserve(4096);
}

int LaneFill::Fill() {
    LevelGeneration& lg = game_.Level();
    parked_.clear();
    // Pointers are gathered before anything moves: reparenting during this walk would shrink the
    // holder under the index and skip children.
    for (GameObject* holder : {lg.spaceLogick->holder, lg.manHolder, lg.stationsHolder, lg.shieldsHolder,
                               lg.magnetHolder, lg.scoreMultHolder, DestroyManager::instance->particlesHolder})
        for (std::size_t i = 0; i < holder->ChildCount(); ++i)
            if (!holder->Child(i).ActiveSelf()) parked_.push_back(&holder->Child(i));
    for (std::size_t i = 0; i < parked_.size(); ++i) {
        GameObject& object = *parked_[i];
        object.SetParent(lg.levelObstacles);
        // As 5 and 28 share no factor, a place repeats only after 140 objects: object 33 stands at
        // x 5, z 4, and object 140 on object 0's place.
        object.transform().SetPosition(
            {-10.0f + 5.0f * static_cast<float>(i % 5), 0.0f, -4.0f + 1.6f * static_cast<float>(i % 28)});
        object.SetActive(true);
        if (ParticleEffect* burst = object.GetComponent<ParticleEffect>()) burst->Play();
    }
    return static_cast<int>(parked_.size());
}

LaneFill::Counts LaneFill::InPlay() {
    const GameObject& lane = *game_.Level().levelObstacles;
    Counts counts;
    // Only direct children count as objects, while the volume search below goes by component, so
    // the two totals need not match.
    for (std::size_t i = 0; i < lane.ChildCount(); ++i)
        if (lane.Child(i).ActiveInHierarchy()) ++counts.objects;
    volumes_.clear();
    lane.GetComponentsInChildren(volumes_);
    for (const Volume* volume : volumes_)
        if (volume->Enabled()) ++counts.volumes;
    return counts;
}
