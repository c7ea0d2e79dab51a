#pragma once

#include "platform/scene/Component.hpp"

// Removes its own object for good once it has passed behind the ship, or, with `trigger`,
// when the ship touches it (the tutorial's markers).
class Destroy : public Component {
public:
    void FrameStep() override;
    void OnTriggerEnter(Volume& other) override;

    bool trigger = false;
};
