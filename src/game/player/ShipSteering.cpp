/*
 * Moves the ship toward the world point under the held pointer, lets it glide after release and
 * samples whether it lingers around one spot. TakeStartPose has to run first, as it finds the
 * camera and stores the start values that the rest relies on. SteerFrame then handles the pointer,
 * continues a glide and measures the speed from the change of position. The steps hand their
 * results on through members: AimAtFinger sets lastMousePos, Thrust corrects it and Approach moves
 * the ship toward it. The camping watch runs beside this as a task that schedules its own next
 * round.
 */
#include "game/player/ShipSteering.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

#include <glm/geometric.hpp>

#include "game/player/ModelControls.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Euler.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/ElementRect.hpp"

namespace {
// The other leg of a right triangle with hypotenuse `distance` and leg `leg`. Rounding can
// make the hypotenuse a hair shorter than the leg; that is a leg of 0, not a NaN.
float OtherLeg(float distance, float leg) { return std::sqrt(std::max(0.0f, distance * distance - leg * leg)); }

// Normalised linear interpolation by a fraction clamped to [0, 1], the short way round.
glm::quat Nlerp(const glm::quat& from, glm::quat to, float fraction) {
    const float t = std::clamp(fraction, 0.0f, 1.0f);
    // A quaternion and its negative are the same rotation; flipping one when the dot product is
    // negative makes the blend take the shorter arc.
    if (glm::dot(from, to) < 0.0f) to = -to;
    return glm::normalize(from * (1.0f - t) + to * t);
}

// The signed difference from `angle` to `bound` on the circle, in (-180, 180].
float DeltaAngle(float angle, float bound) {
    // Going from 350 to 10 gives -340, which wraps to 20; going from 10 to 350 gives 340, which is
    // over 180 and becomes -20.
    const float x = bound - angle;
    const float r = std::clamp(x - std::floor(x / 360.0f) * 360.0f, 0.0f, 360.0f);
    return r > 180.0f ? r - 360.0f : r;
}

// A tie goes to max.
float NearerBound(float angle, float min, float max) {
    return std::abs(DeltaAngle(angle, min)) < std::abs(DeltaAngle(angle, max)) ? min : max;
}
}  // namespace

// The camera's height is stored as the depth that AimAtFinger later passes to ScreenToWorldPoint.
// The last coordinates begin at the start position, so that the first frame compares against it
// and not against 0.
void ShipSteering::TakeStartPose() {
    startPos = ship_.transform().Position();
    startRot = ship_.transform().Rotation();
    camera_ = Camera::FindMain(ship_.scene());
    assert(camera_ && "the ship steers through the main camera");
    assert(taxi && limitLine && "the ship needs its model and its limit line");
    startDisToPlayer = camera_->transform().Position().y;
    startPlayerRot = ship_.transform().EulerAngles();
    curMoveSpeed = startMoveSpeed;
    curRotSpeed = startRotSpeed;
    lastX = curX = startPos.x;
    lastZ = curZ = startPos.z;
    prevPos = startPos;
}

void ShipSteering::SteerFrame() {
    if (!started) return;
    HoldTapMove();
    // Runs after HoldTapMove, so a release starts gliding in the same frame.
    SlowDownMove();
    const glm::vec3 position = ship_.transform().Position();
    // A frame that took no time moved nothing: the last speed stands.
    if (ship_.Time().deltaTime > 0.0f) velocity = glm::distance(position, prevPos) / ship_.Time().deltaTime;
    prevPos = position;
}

void ShipSteering::HoldTapMove() {
    // Taken even when no pointer is held, because Approach starts from playerPos during a glide
    // too.
    playerPos = ship_.transform().Position();
    const glm::quat rot = ship_.transform().Rotation();
    const float dt = ship_.Time().deltaTime;
    if (ship_.Input().pointerHeld) {
        // Only a finished glide or StopSteering clears refreshed, so a press during the glide
        // keeps the speed the ship still has, while a press from rest begins at startMoveSpeed.
        if (!refreshed) {
            refreshed = true;
            curMoveSpeed = startMoveSpeed;
        }
        slowDown = false;
        const glm::vec3 target = AimAtFinger();
        const bool movingRight = Bank(target, rot, dt);
        Thrust(movingRight, dt);
    }
    if (ship_.Input().pointerReleased) {
        curRotSpeed = startRotSpeed;
        slowDown = true;
        slowDownEnd = ship_.Time().Now() + slowDownTime;
    }
}

// The returned target is the plain point under the finger, which Bank uses to size the turn; the
// copy in lastMousePos is the one that gets corrected and flown to.
glm::vec3 ShipSteering::AimAtFinger() {
    glm::vec2 finger = ship_.Input().pointerPosition;
    finger.y = std::max(finger.y, limitLine->ScreenPosition().y);
    const glm::vec3 target = camera_->ScreenToWorldPoint({finger.x, finger.y, startDisToPlayer});
    lastMousePos = target;

    curZ = playerPos.z;
    // A falling z means the ship is flying backward. With the target 8 behind at the same height,
    // e is 8 and the aim moves to 8 - 8 / 4 = 6 ahead of the target, so only 2 of the 8 remain.
    if (playerPos.z < lastZ) {
        const float e = OtherLeg(glm::distance(target, playerPos), target.x - playerPos.x);
        lastMousePos.z = target.z + e - e / backSpeedDecreseMult;
    }
    lastZ = playerPos.z;
    return target;
}

// The size of the turn comes from the sideways distance to the target, its sign from the ship's
// own sideways movement since the last frame.
bool ShipSteering::Bank(const glm::vec3& target, const glm::quat& rot, float dt) {
    curX = playerPos.x;
    bool movingRight = true;
    if (playerPos.x > lastX) {
        curRotSide = maxRotSide;
    } else if (playerPos.x < lastX) {
        movingRight = false;
        curRotSide = -maxRotSide;
    } else {
        curRotSide = 0.0f;
    }

    const float dx = std::abs(target.x - playerPos.x);
    float a;
    // Maps the distance range 5 to 10 onto 20 to 45 degrees: 7.5 gives 20 + 2.5 * 25 / 5 = 32.5,
    // and anything beyond 10 stays at 45. The two thresholds must differ, or this divides by zero.
    if (dx > startRotTreshhold) {
        a = minRotSide + (std::min(dx, startRotTreshholdMax) - startRotTreshhold) * (maxRotSide - minRotSide) /
                             (startRotTreshholdMax - startRotTreshhold);
        if (startPlayerRot.y + curRotSide < 0.0f) a = -a;
    } else {
        a = startPlayerRot.y;
        taxi->DisableSideFlames();
    }
    if (a > 0.0f) {
        taxi->EnableLeftSideFlames();
    } else if (a < 0.0f) {
        taxi->EnableRightSideFlames();
    }

    const float yaw = ClampAngle(a, -maxRotSide, maxRotSide);
    const glm::vec3 euler = Euler::FromQuat(rot);
    // Turns only the fraction curRotSpeed * dt of the way and keeps the pitch and roll, so the yaw
    // eases in over many frames.
    ship_.transform().SetRotation(Nlerp(rot, Euler::ToQuat({euler.x, yaw, euler.z}), curRotSpeed * dt));

    lastX = curX;
    // Turning speeds up by the same step as flying; tuning increseMoveSpeedStep changes both.
    curRotSpeed = std::min(curRotSpeed + increseMoveSpeedStep * dt, maxRotSpeed);
    return movingRight;
}

// Works on the aim AimAtFinger has already corrected. With the aim 9 to the right at the same
// height and the ship moving right, s is 9, k is 9 - 9 / 3 = 6, and the aim ends 3 to the right.
void ShipSteering::Thrust(bool movingRight, float dt) {
    const float s = OtherLeg(glm::distance(lastMousePos, playerPos), lastMousePos.z - playerPos.z);
    const float k = s - s / sideSpeedDecreseMult;
    lastMousePos.x += movingRight ? -k : k;

    Approach();
    curMoveSpeed = std::min(curMoveSpeed + increseMoveSpeedStep * dt, maxMoveSpeed);

    taxi->EnableMainFlames();
    taxi->ChangeMainFlames(curMoveSpeed, startMoveSpeed, maxMoveSpeed);
    taxi->EnableBackFlames();
    taxi->ChangeBackFlames(curMoveSpeed, startMoveSpeed, maxMoveSpeed);
    taxi->ChangeSideFlames(curMoveSpeed, startMoveSpeed, maxMoveSpeed);
    taxi->MovementVelocity(velocity);
}

void ShipSteering::SlowDownMove() {
    if (!slowDown) return;
    // Both conditions must fail before the glide ends. From speed 2, losing 1 per second, it lasts
    // about 2 s; from 0.2 the ship stands after 0.2 s, yet the flames burn until slowDownTime is
    // over.
    if (ship_.Time().Now() < slowDownEnd || curMoveSpeed > 0.0f) {
        Approach();
        curMoveSpeed = std::max(curMoveSpeed - slowDownMoveSpeed * ship_.Time().deltaTime, 0.0f);
        taxi->MovementVelocity(velocity);
        taxi->ChangeMainFlames(curMoveSpeed, startMoveSpeed, maxMoveSpeed);
        taxi->ChangeBackFlames(curMoveSpeed, startMoveSpeed, maxMoveSpeed);
        taxi->DisableSideFlames();
        return;
    }
    slowDown = false;
    curMoveSpeed = startMoveSpeed;
    taxi->DisableMainFlames();
    taxi->DisableBackFlames();
    taxi->MovementVelocity(0.0f);
    refreshed = false;
}

void ShipSteering::Approach() {
    // The clamp keeps a long frame from carrying the ship past its aim. At speed 2 and a frame of
    // 0.02 s it covers 4% of the remaining way.
    const float t = std::clamp(curMoveSpeed * ship_.Time().deltaTime, 0.0f, 1.0f);
    ship_.transform().SetPosition(playerPos + (lastMousePos - playerPos) * t);
}

void ShipSteering::SetupLine() { limitLine->SetAnchoredPosition({limitLine->AnchoredPosition().x, -bottomLineLimit}); }

// The scheduled repeat and the calls at a run's start or restart can meet; the flag keeps them
// from measuring twice at once.
void ShipSteering::Check() {
    if (!checkCampCorRun) checkCampCor = ship_.StartTask(CheckCampCor());
}

Task ShipSteering::CheckCampCor() {
    checkCampCorRun = true;
    const float endTime = ship_.Time().Now() + checkTime;
    const glm::vec3 startPoint = ship_.transform().Position();
    float accumulated = 0.0f;
    while (ship_.Time().Now() <= endTime) {
        // Adds the distance from the starting point, not the step flown: staying 0.1 away for 20
        // frames adds 2, which is over a minDelta of 1 and doesn't count as camping.
        accumulated += glm::distance(ship_.transform().Position(), startPoint);
        co_await NextFrame{};
    }
    isCampering = accumulated <= minDelta;
    ship_.Schedule("Check", 0.5f, [this] { Check(); });
    checkCampCorRun = false;
}

// For a range around 0 an angle of 350 becomes -10 and fits [-45, 45], while 200 becomes -160,
// still outside, and yields the nearer bound, -45. A range above 0 is tried with 360 added
// instead; otherwise the angle is simply clamped.
float ShipSteering::ClampAngle(float angle, float min, float max) {
    const auto outside = [min, max](float value) { return value < min || value > max; };
    if (min < 0.0f && max > 0.0f && outside(angle)) {
        angle -= 360.0f;
        if (outside(angle)) return NearerBound(angle, min, max);
    } else if (min > 0.0f && outside(angle)) {
        angle += 360.0f;
        if (outside(angle)) return NearerBound(angle, min, max);
    }
    return std::clamp(angle, min, max);
}

void ShipSteering::StartSteering() {
    started = true;
    Check();
}

// SteerFrame does nothing once started is false, so a glide under way would never reach its own
// ending; its flames and state are reset here.
void ShipSteering::StopSteering() {
    started = false;
    slowDown = false;
    curMoveSpeed = startMoveSpeed;
    taxi->DisableMainFlames();
    taxi->DisableBackFlames();
    taxi->DisableSideFlames();
    taxi->MovementVelocity(0.0f);
    refreshed = false;
}

void ShipSteering::ReturnToStart() {
    ship_.transform().SetPosition(startPos);
    ship_.transform().SetRotation(startRot);
    // The jump back to the start is no flight: the first speed of the next run counts from here.
    prevPos = startPos;
    Check();
}
