#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/tasks/Task.hpp"
#include "platform/tasks/TaskHandle.hpp"

class Camera;
class Component;
class ElementRect;
class ModelControls;

// The ship's steering and its camping watch, a part of the ship controller: while a run goes
// on it steers the ship toward the point under the held finger (never below the limit line),
// lets it glide to a stop after release, drives the engine flames, and keeps measuring whether
// the ship stays put.
class ShipSteering {
public:
    explicit ShipSteering(Component& ship) : ship_(ship) {}
    ShipSteering(const ShipSteering&) = delete;
    ShipSteering& operator=(const ShipSteering&) = delete;

    // Moves the limit line to bottomLineLimit below its anchor.
    void SetupLine();
    // Starts a camping measurement unless one is running.
    void Check();
    // The angle brought into [min, max], taking it round the circle first for a range about 0.
    static float ClampAngle(float angle, float min, float max);

    ModelControls* taxi = nullptr;
    bool started = false;
    float health = 1.0f;
    float bottomLineLimit = 140.0f;
    glm::vec3 startPos{0.0f};
    glm::quat startRot{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 playerPos{0.0f};
    ElementRect* limitLine = nullptr;
    float startMoveSpeed = 0.2f;
    float maxMoveSpeed = 2.0f;
    float increseMoveSpeedStep = 0.1f;
    float backSpeedDecreseMult = 4.0f;
    float sideSpeedDecreseMult = 3.0f;
    float curMoveSpeed = 0.2f;
    bool refreshed = true;
    float startDisToPlayer = 0.0f;
    glm::vec3 lastMousePos{0.0f};
    bool slowDown = false;
    float slowDownEnd = 0.0f;
    float slowDownTime = 1.0f;
    float slowDownMoveSpeed = 1.0f;
    float lastZ = 0.0f;
    float curZ = 0.0f;
    float startRotSpeed = 0.2f;
    float maxRotSpeed = 2.0f;
    float minRotSide = 20.0f;
    float maxRotSide = 45.0f;
    float startRotTreshhold = 5.0f;
    float startRotTreshholdMax = 10.0f;
    float curRotSpeed = 0.2f;
    glm::vec3 startPlayerRot{0.0f};
    float curRotSide = 0.0f;
    float lastX = 0.0f;
    float curX = 0.0f;
    bool isCampering = false;
    float minDelta = 1.0f;
    float checkTime = 1.0f;
    TaskHandle checkCampCor;
    bool checkCampCorRun = false;
    float velocity = 0.0f;
    glm::vec3 prevPos{0.0f};

protected:
    // The ship controller's hooks and its part of a run's start, end and restart.
    void TakeStartPose();
    void SteerFrame();
    void StartSteering();
    void StopSteering();
    void ReturnToStart();

private:
    void HoldTapMove();
    // The point under the finger (held above the limit line) on the ship's plane, with the ship's
    // backward pull taken off its z; kept in lastMousePos.
    glm::vec3 AimAtFinger();
    // Turns the ship toward `target` and lights the side flames of the turn; true when the ship
    // moved right (or not at all) since the last frame.
    bool Bank(const glm::vec3& target, const glm::quat& rot, float dt);
    // Takes the sideways pull off the aim, moves the ship and speeds it up, with its flames.
    void Thrust(bool movingRight, float dt);
    void SlowDownMove();
    // Moves the ship the fraction curMoveSpeed x frame delta of the way to lastMousePos.
    void Approach();
    Task CheckCampCor();

    Component& ship_;
    Camera* camera_ = nullptr;
};
