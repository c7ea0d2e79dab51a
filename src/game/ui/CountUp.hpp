#pragma once

#include <string>

#include "platform/scene/Component.hpp"

class Device;
class Label;

// A figure of a card that counts up from nothing each time its object shows, quickly at first
// and settling on the value, written as the device writes large numbers. The value is whatever
// the label holds once the object's earlier components have filled it in (its digits).
class CountUp : public Component {
public:
    void OnCreate() override;
    void OnActivate() override;
    void FrameStep() override;

    const Device* device = nullptr;
    float seconds = 1.0f;
    float delay = 0.3f;  // the card's own entrance first

private:
    void Show(long long value);

    Label* label_ = nullptr;
    long long target_ = 0;
    float started_ = 0.0f;
    bool counting_ = false;
    std::string text_;
};
