#pragma once

#include "platform/scene/Component.hpp"

// On a screen that should refresh the share preview each time it opens after the first.
class CaptureScreenshot : public Component {
public:
    void OnActivate() override;
    void Capture();

    bool first = true;
};
