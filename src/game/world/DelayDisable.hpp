#pragma once

#include "platform/scene/Component.hpp"

// Switches its own object off a given time from now.
class DelayDisable : public Component {
public:
    void Disable(float time);

private:
    Task DisableAfter(float time);
};
