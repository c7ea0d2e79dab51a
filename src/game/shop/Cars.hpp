#pragma once

#include "platform/scene/Component.hpp"

class UpgradesControl;

// The garage holder: the rest of the game reaches the ship's upgrade table through it.
class Cars : public Component {
public:
    UpgradesControl* taxi = nullptr;
};
