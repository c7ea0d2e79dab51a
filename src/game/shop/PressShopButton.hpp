#pragma once

#include "platform/scene/Component.hpp"

// Points an arrow at the shop button while the shop tutorial is due. It never hides the arrow:
// the shop tutorial does, with its other hints.
class PressShopButton : public Component {
public:
    void OnActivate() override { Enable(); }

    // Shows the arrow unless the shop tutorial is done.
    void Enable();

    GameObject* arrow = nullptr;
};
