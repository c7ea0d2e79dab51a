#pragma once

#include <glm/vec3.hpp>

#include "platform/scene/Component.hpp"

class ProgressIndicator;

// A pooled lane object with a lifetime instead of a despawn line: shown for a number of seconds
// while its indicator fills, then back to its pool.
class WarpObstacle : public Component {
public:
    void Init();
    void Spawn(float duration);
    // With the indicator's own duration.
    void Spawn();
    // Back to its pool at once, before its time is up.
    void Return();

    GameObject* startParent = nullptr;
    glm::vec3 startPos{0.0f};
    ProgressIndicator* progressor = nullptr;

private:
    Task Disable(float time);
};
