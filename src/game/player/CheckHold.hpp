#pragma once

#include "platform/scene/Component.hpp"

class Canvas;
class GameMngr;

// Starts a run when the player presses the on-screen hold button.
class CheckHold : public Component {
public:
    void OnStart() override;
    void FrameStep() override;

    GameMngr* gm = nullptr;

private:
    Canvas* canvas_ = nullptr;
};
