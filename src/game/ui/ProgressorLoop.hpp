#pragma once

#include "platform/scene/Component.hpp"

class ProgressIndicator;

// Keeps the indicator on its object filling in a loop, one fill per indicator duration.
class ProgressorLoop : public Component {
public:
    void OnCreate() override;
    void FrameStep() override;

    ProgressIndicator* p = nullptr;
};
