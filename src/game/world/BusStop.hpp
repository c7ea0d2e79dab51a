#pragma once

#include <vector>

#include "platform/scene/Component.hpp"

class BoxVolume;
class RunShip;

// A station: the drop-off point for carried space men, shown in one of its models in a left or
// right form. Every direct child is a model; a model's first child is its right form, its
// second its left form.
class BusStop : public Component {
public:
    void Init();
    void Spawn(bool isLeft);
    void Disable();
    void DisableObstacle();
    void EnableObstacle();

    void FrameStep() override;
    void OnTriggerEnter(Volume& other) override;

    std::vector<BoxVolume*> obstacleColliders;
    bool isObstacleDisabled = false;
    RunShip* pc = nullptr;  // the ship
    std::vector<GameObject*> leftVariants;
    std::vector<GameObject*> rightVariants;
    int totalVars = 0;
    GameObject* startT = nullptr;
    bool enable = false;
};
