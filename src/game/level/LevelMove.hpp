#pragma once

#include <glm/vec3.hpp>

#include "platform/scene/Component.hpp"

// Slides its level holder, and everything spawned under it, along its own negative z axis.
class LevelMove : public Component {
public:
    void FrameStep() override;

    void SetMove(bool what) { stop = !what; }
    // Clears the lane: carries the holder far past every despawn line and puts it back 0.5 s later.
    void Restart();
    void RestartEnd();

    float obstaclesSpeed = 1.0f;
    bool stop = true;
    glm::vec3 startPos{0.0f};
};
