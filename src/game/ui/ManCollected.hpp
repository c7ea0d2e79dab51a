#pragma once

#include "platform/scene/Component.hpp"

// A pickup notice shown over the ship: a space man taken or refused, or the amount of a cash
// award.
class ManCollected : public Component {
public:
    void ShowSprite();
    void ShowSprite(int cash);
};
