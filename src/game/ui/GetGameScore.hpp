#pragma once

#include "platform/scene/Component.hpp"

class Label;

// The result screen's score of the run, filled each time the screen is shown.
class GetGameScore : public Component {
public:
    void OnCreate() override;
    void OnActivate() override;

    Label* score = nullptr;
};
