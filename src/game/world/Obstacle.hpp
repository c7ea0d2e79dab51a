#pragma once

#include <glm/vec3.hpp>

#include "platform/scene/Component.hpp"

class GameEvents;

// The generic pooled lane object: remembers where it is parked, returns itself to its pool once
// it has scrolled past its despawn line, and can be destroyed with an effect.
class Obstacle : public Component {
public:
    // Records the holder and the local position to come back to.
    void Init();
    // Back to the pool; 0 announces a bonus picked (its sound), any other value is silent.
    void Disable(int sound);
    // Destroys the object with an explosion, when it may be destroyed at all.
    void DestroyEffect();

    void OnActivate() override;
    void FrameStep() override;

    GameObject* startT = nullptr;
    glm::vec3 startPos{0.0f};
    bool enable = false;
    float despawnCoord = -15.0f;
    bool isDestroyable = true;
    bool isInited = false;

private:
    GameEvents* events_ = nullptr;  // found at Init: only pooled objects make a sound
};
