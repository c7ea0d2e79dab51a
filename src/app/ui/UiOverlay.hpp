#pragma once

#include "platform/core/ScreenSize.hpp"

class UiDrawList;

// Something the front end draws over the game's UI (the pause screen).
class UiOverlay {
public:
    virtual ~UiOverlay() = default;
    virtual void AddTo(UiDrawList& list, ScreenSize screen) const = 0;
};
