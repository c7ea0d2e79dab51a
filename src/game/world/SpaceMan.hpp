#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/Component.hpp"

class AnimationController;
class SphereVolume;

// A space man waiting in the lane to be picked up; each spawn shows one of its models playing
// one of three idle animations. While the magnet runs it is drawn toward the ship.
class SpaceMan : public Component {
public:
    void Init();
    void Disable();
    void Magnet(GameObject& playerPos);

    void OnActivate() override;
    void OnDeactivate() override;
    void FrameStep() override;
    void OnTriggerStay(Volume& other) override;

    std::vector<GameObject*> mans;
    std::vector<AnimationController*> anims;
    std::array<std::string, 3> states{"Idle1", "Idle2", "Idle3"};
    int count = 0;
    int curMan = 0;
    GameObject* startT = nullptr;
    bool enable = false;
    SphereVolume* sc = nullptr;
};
