#pragma once

#include "game/core/Texts.hpp"
#include "platform/scene/Component.hpp"

class GameMngr;
class Label;

// The first run's lesson in a few words, each at the moment it needs them: how to steer while the
// lesson's first man is on his way, then to pick the men up until the ship is full, then to fly
// them to the station. It reads the lesson as it stands and shows `box` (holding `text`) only
// then; play knows nothing of it.
class LessonPrompt : public Component {
public:
    void OnStart() override;
    void FrameStep() override;

    GameObject* box = nullptr;
    Label* text = nullptr;
    float steerSeconds = 6.0f;  // from the run's start: the header, then the first man's approach

private:
    GameMngr* gm_ = nullptr;
    float runStart_ = -1.0f;
    int shown_ = -1;  // the TextKey shown, -1: none
};
