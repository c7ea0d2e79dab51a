#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/scene/Component.hpp"

struct Template;

// Owns the explosions shown when an obstacle is destroyed or the ship crashes.
class DestroyManager : public Component {
public:
    static inline DestroyManager* instance = nullptr;

    void OnStart() override;
    void OnDestroy() override;

    // An explosion at `pos`; none when every pooled effect is still playing.
    void SpawnDestroy(glm::vec3 pos, bool isParticlesSelfParent);

    int poolCount = 5;
    GameObject* particlesHolder = nullptr;
    GameObject* particlesLevelHolder = nullptr;
    std::vector<const Template*> particlesArray;
    GameObject* obstaclesHolder = nullptr;
};
