#pragma once

#include "platform/scene/Component.hpp"

// A destroyer volume: obstacles that enter it explode (when they may) and leave the lane.
class DestroyOther : public Component {
public:
    void OnTriggerEnter(Volume& other) override;
};
