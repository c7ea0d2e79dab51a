/*
 * Caches the children of select at creation, switches on one per activation and switches all off
 * on deactivation. Activation hides nothing, so the models must start inactive.
 */
#include "game/world/RandomModel.hpp"

#include "platform/core/Random.hpp"
#include "platform/scene/GameObject.hpp"

void RandomModel::OnCreate() {
    count = static_cast<int>(select->ChildCount());
    for (int i = 0; i < count; ++i) objects.push_back(&select->Child(static_cast<std::size_t>(i)));
}

void RandomModel::OnActivate() {
    if (count > 0) objects[static_cast<std::size_t>(Rand().Range(0, count))]->SetActive(true);
}

void RandomModel::OnDeactivate() {
    for (GameObject* model : objects) model->SetActive(false);
}
