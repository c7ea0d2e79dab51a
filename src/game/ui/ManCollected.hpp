#pragma once

#include "platform/scene/Component.hpp"

// A pool of pickup notices: its direct children, in order. Showing one takes the first that is
// not showing; when all are busy fading the notice is dropped.
class ManCollected : public Component {
public:
    // The next free notice as it is: a space man taken or refused.
    void ShowSprite();
    // The next free notice with the text of a cash gain.
    void ShowSprite(int cash);

private:
    GameObject* FirstFree() const;
};
