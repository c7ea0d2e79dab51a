/*
 * Scrolls a holder down the lane at obstaclesSpeed units a second, and between runs flushes it or
 * sets it back.
 */
#include "game/level/LevelMove.hpp"

#include "platform/scene/Transform.hpp"

void LevelMove::OnCreate() { launchPosition_ = transform().Position(); }

void LevelMove::BackToLaunch() { transform().SetPosition(launchPosition_); }

void LevelMove::FrameStep() {
    if (!stop) transform().Translate({0.0f, 0.0f, -obstaclesSpeed * Time().deltaTime});
}

void LevelMove::Restart() {
    startPos = transform().Position();
    // At speed 10 this is a jump of 100000 units.
    transform().Translate({0.0f, 0.0f, obstaclesSpeed * -10000.0f});
    Schedule("RestartEnd", 0.5f, [this] { RestartEnd(); });
}

void LevelMove::RestartEnd() { transform().SetPosition(startPos); }
