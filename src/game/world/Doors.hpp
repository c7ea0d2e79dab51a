#pragma once

#include "platform/scene/Component.hpp"

class AnimationController;

// A station's doors: open while the ship is inside the door trigger.
class Doors : public Component {
public:
    void OnStart() override;
    void OnTriggerEnter(Volume& other) override;
    void OnTriggerExit(Volume& other) override;

    AnimationController* anim = nullptr;
};
