/*
 * Builds the explosions up front and lends them out. Being a child of particlesHolder is what
 * marks an effect as free: SpawnDestroy moves the first child elsewhere, and the effect's own
 * Restart brings it back.
 */
#include "game/world/DestroyManager.hpp"

#include "game/world/DestroyEffect.hpp"
#include "platform/core/Random.hpp"
#include "platform/scene/Scene.hpp"

void DestroyManager::OnStart() {
    instance = this;
    for (int i = 0; i < poolCount; ++i) {
        const int pick = Rand().Range(0, static_cast<int>(particlesArray.size()));
        GameObject& effect = scene().InstantiateInactive(*particlesArray[static_cast<std::size_t>(pick)],
                                                         glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
        // Parent and position come before Init, which records both as the place to return to.
        effect.SetParent(particlesHolder);
        effect.transform().SetLocalPosition(glm::vec3(0.0f));
        effect.GetComponent<DestroyEffect>()->Init();
    }
}

void DestroyManager::OnDestroy() {
    // Another manager may have taken over instance since, and its pointer must survive.
    if (instance == this) instance = nullptr;
}

void DestroyManager::SpawnDestroy(glm::vec3 pos, bool isParticlesSelfParent) {
    if (particlesHolder->ChildCount() == 0) return;
    GameObject& effect = particlesHolder->Child(0);
    effect.SetParent(isParticlesSelfParent ? particlesLevelHolder : obstaclesHolder);
    effect.transform().SetPosition(pos);
    effect.SetActive(true);
    effect.GetComponent<DestroyEffect>()->Run();
}
