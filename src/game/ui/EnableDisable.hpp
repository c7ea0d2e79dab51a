#pragma once

#include <functional>
#include <vector>

#include "platform/scene/Component.hpp"

// A toggle for a button: each click runs one of two action lists, starting with the "disable" one.
class EnableDisable : public Component {
public:
    void Click();

    std::vector<std::function<void()>> enableEvents;
    std::vector<std::function<void()>> disableEvents;
    bool enable = true;
};
