#pragma once

#include <array>

// The designer's numbers for the lane, in one place. The stage and pickup defaults not listed
// here are the components' own.
namespace Tuning {

// Lane speed: a run starts at 10 units per second and climbs a step every minute that the open
// space stage is current, so that it takes about ten minutes of play to reach the top speed.
// Each step is small enough that a player feels the lane quicken without losing the line.
inline constexpr float kStartLevelSpeed = 10.0f;
inline constexpr int kSpeedStepEverySeconds = 60;
inline constexpr std::array<float, 8> kSpeedSteps{12.0f, 14.0f, 16.0f, 18.0f, 20.0f, 22.0f, 24.0f, 26.0f};

// Spawn rate: obstacles come closer together and space men more often on the same rhythm.
inline constexpr int kSpawnStepEverySeconds = 60;
inline constexpr std::array<float, 8> kObstacleDelaySteps{1.8f, 1.6f, 1.45f, 1.3f, 1.15f, 1.0f, 0.9f, 0.8f};
inline constexpr std::array<float, 8> kSpaceManDelaySteps{3.8f, 3.6f, 3.4f, 3.2f, 3.0f, 2.8f, 2.6f, 2.4f};

// The background and far-scenery scrollers drift slower than the lane: parallax.
inline constexpr float kBackgroundSpeed = 4.0f;
inline constexpr float kFarSceneSpeed = 6.0f;

// Pools. Two stations, so that a station can be on screen while the next one is drawn.
inline constexpr int kEachObstacleCount = 4;
inline constexpr int kSpaceMen = 5;
inline constexpr int kStations = 2;
inline constexpr int kPickupsPerPowerUp = 2;
inline constexpr int kExplosions = 5;

// The space man's magnet reaches this far; inside 10 units the pull is at its strongest.
inline constexpr float kMagnetRange = 20.0f;

// Backgrounds are planets far below the lane; they leave well behind the camera.
inline constexpr float kBackgroundDespawn = -200.0f;

}  // namespace Tuning
