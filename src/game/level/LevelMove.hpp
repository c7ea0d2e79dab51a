#pragma once

#include <glm/vec3.hpp>

#include "platform/scene/Component.hpp"

// Slides its level holder, and everything spawned under it, along its own negative z axis.
class LevelMove : public Component {
public:
    void OnCreate() override;
    void FrameStep() override;

    void SetMove(bool what) { stop = !what; }
    // Clears the lane: carries the holder far past every despawn line and puts it back 0.5 s later.
    void Restart();
    void RestartEnd();
    // Back where it stood at launch, for a lane that must not depend on the runs before it (the
    // daily lane's): far along, the lane's positions round differently. Only on an empty lane.
    void BackToLaunch();

    float obstaclesSpeed = 1.0f;
    bool stop = true;
    glm::vec3 startPos{0.0f};

private:
    glm::vec3 launchPosition_{0.0f};
};
