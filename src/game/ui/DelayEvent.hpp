#pragma once

#include <functional>
#include <vector>

#include "platform/scene/Component.hpp"

// Runs its actions some seconds after each activation of its object but the first.
class DelayEvent : public Component {
public:
    void OnActivate() override;
    void Run();

    std::vector<std::function<void()>> events;
    float delay = 15.0f;
    bool canGo = false;
};
