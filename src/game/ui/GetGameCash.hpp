#pragma once

#include <glm/vec4.hpp>

#include "platform/scene/Component.hpp"

class Label;

// The result screen's cash of the run, filled each time the screen is shown; a doubled run
// shows the doubled amount in its own colour.
class GetGameCash : public Component {
public:
    void OnCreate() override;
    void OnActivate() override;

    glm::vec4 defaultColor{1.0f};
    glm::vec4 x2Color{1.0f};
    Label* cash = nullptr;
};
