#pragma once

#include "platform/scene/Component.hpp"

class Device;
class Label;

// The best score of all runs in the device's digit groups, rewritten each time its screen is
// shown. A label that is not there yet is looked for again every half second.
class GetRecordScore : public Component {
public:
    void OnCreate() override;
    void OnActivate() override { UpdateScore(); }

    void UpdateScore();

    Label* score = nullptr;
    const Device* device = nullptr;  // designer-set: whose number format to write in
};
