/*
 * Parenting is the only record of what is free: TakeRandom merely picks, and the object leaves the
 * pool when Spawn reparents it.
 */
#include "game/world/Pool.hpp"

#include "platform/core/Random.hpp"
#include "platform/scene/Scene.hpp"

namespace Pool {

GameObject* TakeRandom(GameObject& holder, Random& random) {
    if (holder.ChildCount() == 0) return nullptr;
    // With three children the draw gives 0, 1 or 2.
    return &holder.Child(static_cast<std::size_t>(random.Range(0, static_cast<int>(holder.ChildCount()))));
}

GameObject& MakeParked(const Template& recipe, GameObject& holder) {
    GameObject& copy = holder.scene().InstantiateInactive(recipe, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    copy.SetParent(&holder);
    return copy;
}

void Spawn(GameObject& object, GameObject& levelHolder, glm::vec3 at) {
    object.SetParent(&levelHolder);
    // Placed before activation, so OnActivate handlers find it at the spawn point.
    object.transform().SetPosition(at);
    object.SetActive(true);
}

}  // namespace Pool
