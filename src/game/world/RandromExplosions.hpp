#pragma once

#include <glm/vec3.hpp>

#include "platform/scene/Component.hpp"

class BoxVolume;
struct Template;

// Scenery: bursts of random explosions inside a box volume, from a pool of its own.
class RandromExplosions : public Component {
public:
    void OnCreate() override;
    void OnActivate() override;
    void FrameStep() override;

    BoxVolume* bc = nullptr;
    const Template* explosion = nullptr;
    GameObject* holder = nullptr;
    GameObject* gameHolder = nullptr;
    int poolCount = 15;
    int minSpawn = 1;
    int maxSpawn = 4;
    float minDelayToSpawn = 1.0f;
    float maxDelayToSpawn = 3.0f;
    float nextSpawnTime = 0.0f;

private:
    glm::vec3 RandomPointInside();
};
