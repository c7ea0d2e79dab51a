#pragma once

#include <string>

#include "platform/scene/Component.hpp"

class Button;
class Device;
class Label;
struct Upgrade;

// A shop row's buy button and price as the bank stands: the price grouped as the device writes
// large numbers; the button pressable only while the bank covers the price, and saying so when it
// does not ("Need more"); at the top level, inert under its plain word. Kept after every step of
// the frame, whatever else wrote the price.
class BuyButtonState : public Component {
public:
    void OnActivate() override { Refresh(); }
    void LateFrameStep() override { Refresh(); }

    const Upgrade* track = nullptr;
    Button* button = nullptr;
    Label* caption = nullptr;
    Label* cost = nullptr;
    const Device* device = nullptr;

private:
    void Refresh();

    std::string price_;
};
