#include "game/player/PlayerControl.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

#include <glm/geometric.hpp>

#include "game/audio/AudioCollectManager.hpp"
#include "game/core/GameEvents.hpp"
#include "game/core/GameInfo.hpp"
#include "game/core/GameMngr.hpp"
#include "game/core/PlayerInfo.hpp"
#include "game/core/Tally.hpp"
#include "game/player/ModelControls.hpp"
#include "game/world/DestroyManager.hpp"
#include "game/world/Obstacle.hpp"
#include "game/world/SpaceMan.hpp"
#include "platform/audio/MixerSnapshot.hpp"
#include "platform/core/Random.hpp"
#include "platform/physics/Volume.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/Euler.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/ElementRect.hpp"

struct PlayerControl::PowerUp {
    bool PlayerControl::*running;
    TaskHandle PlayerControl::*cor;
    bool GameInfoRecord::*on;
    int track;
    void (ModelControls::*show)(bool, float);
    bool doublesVisibleMult;
};

const PlayerControl::PowerUp PlayerControl::kShield{.running = &PlayerControl::shieldBonusCorRun,
                                                    .cor = &PlayerControl::shieldBonusCor,
                                                    .on = &GameInfoRecord::shieldOn,
                                                    .track = 0,
                                                    .show = &ModelControls::SetShield,
                                                    .doublesVisibleMult = false};
const PlayerControl::PowerUp PlayerControl::kMagnet{.running = &PlayerControl::magnetBonusCorRun,
                                                    .cor = &PlayerControl::magnetBonusCor,
                                                    .on = &GameInfoRecord::magnetOn,
                                                    .track = 1,
                                                    .show = &ModelControls::SetMagnet,
                                                    .doublesVisibleMult = false};
const PlayerControl::PowerUp PlayerControl::kScoreMult{.running = &PlayerControl::scoreMultBonusCorRun,
                                                       .cor = &PlayerControl::scoreMultBonusCor,
                                                       .on = &GameInfoRecord::scoreMultOn,
                                                       .track = 2,
                                                       .show = &ModelControls::SetScoreMult,
                                                       .doublesVisibleMult = true};

namespace {
// Switching a power-up off takes no duration; this one is ignored.
constexpr float kOffDuration = 10.0f;
constexpr float kMixTransition = 0.01f;
const glm::vec3 kParkedAfterCrash{0.0f, 0.0f, -250.0f};

// The other leg of a right triangle with hypotenuse `distance` and leg `leg`. Rounding can
// make the hypotenuse a hair shorter than the leg; that is a leg of 0, not a NaN.
float OtherLeg(float distance, float leg) { return std::sqrt(std::max(0.0f, distance * distance - leg * leg)); }

// Normalised linear interpolation by a fraction clamped to [0, 1], the short way round.
glm::quat Nlerp(const glm::quat& from, glm::quat to, float fraction) {
    const float t = std::clamp(fraction, 0.0f, 1.0f);
    if (glm::dot(from, to) < 0.0f) to = -to;
    return glm::normalize(from * (1.0f - t) + to * t);
}

// The signed difference from `angle` to `bound` on the circle, in (-180, 180].
float DeltaAngle(float angle, float bound) {
    const float x = bound - angle;
    const float r = std::clamp(x - std::floor(x / 360.0f) * 360.0f, 0.0f, 360.0f);
    return r > 180.0f ? r - 360.0f : r;
}

float NearerBound(float angle, float min, float max) {
    return std::abs(DeltaAngle(angle, min)) < std::abs(DeltaAngle(angle, max)) ? min : max;
}

// Mix snapshots only dress a contact up: a scene that has none still plays.
void Switch(MixerSnapshot* snapshot) {
    if (snapshot) snapshot->TransitionTo(kMixTransition);
}
}  // namespace

void PlayerControl::OnCreate() {
    instance = this;
    events_ = scene().FindComponent<GameEvents>();
}

void PlayerControl::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void PlayerControl::OnStart() {
    gm = scene().FindComponent<GameMngr>();
    startPos = transform().Position();
    startRot = transform().Rotation();
    camera_ = Camera::FindMain(scene());
    assert(camera_ && "the ship steers through the main camera");
    assert(taxi && limitLine && "the ship needs its model and its limit line");
    startDisToPlayer = camera_->transform().Position().y;
    startPlayerRot = transform().EulerAngles();
    curMoveSpeed = startMoveSpeed;
    curRotSpeed = startRotSpeed;
    lastX = curX = startPos.x;
    lastZ = curZ = startPos.z;
    prevPos = startPos;
}

void PlayerControl::FrameStep() {
    if (!started) return;
    HoldTapMove();
    SlowDownMove();
    const glm::vec3 position = transform().Position();
    // A frame that took no time moved nothing: the last speed stands.
    if (Time().deltaTime > 0.0f) velocity = glm::distance(position, prevPos) / Time().deltaTime;
    prevPos = position;
}

void PlayerControl::HoldTapMove() {
    playerPos = transform().Position();
    const glm::quat rot = transform().Rotation();
    const float dt = Time().deltaTime;
    if (Input().pointerHeld) {
        if (!refreshed) {
            refreshed = true;
            curMoveSpeed = startMoveSpeed;
        }
        slowDown = false;

        glm::vec2 finger = Input().pointerPosition;
        finger.y = std::max(finger.y, limitLine->ScreenPosition().y);
        const glm::vec3 target = camera_->ScreenToWorldPoint({finger.x, finger.y, startDisToPlayer});
        lastMousePos = target;

        curZ = playerPos.z;
        if (playerPos.z < lastZ) {
            const float e = OtherLeg(glm::distance(target, playerPos), target.x - playerPos.x);
            lastMousePos.z = target.z + e - e / backSpeedDecreseMult;
        }
        lastZ = playerPos.z;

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
        transform().SetRotation(Nlerp(rot, Euler::ToQuat({euler.x, yaw, euler.z}), curRotSpeed * dt));

        lastX = curX;
        curRotSpeed = std::min(curRotSpeed + increseMoveSpeedStep * dt, maxRotSpeed);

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
    if (Input().pointerReleased) {
        curRotSpeed = startRotSpeed;
        slowDown = true;
        slowDownEnd = Time().Now() + slowDownTime;
    }
}

void PlayerControl::SlowDownMove() {
    if (!slowDown) return;
    if (Time().Now() < slowDownEnd || curMoveSpeed > 0.0f) {
        Approach();
        curMoveSpeed = std::max(curMoveSpeed - slowDownMoveSpeed * Time().deltaTime, 0.0f);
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

void PlayerControl::Approach() {
    const float t = std::clamp(curMoveSpeed * Time().deltaTime, 0.0f, 1.0f);
    transform().SetPosition(playerPos + (lastMousePos - playerPos) * t);
}

void PlayerControl::SetupLine() { limitLine->SetAnchoredPosition({limitLine->AnchoredPosition().x, -bottomLineLimit}); }

void PlayerControl::Check() {
    if (!checkCampCorRun) checkCampCor = StartTask(CheckCampCor());
}

Task PlayerControl::CheckCampCor() {
    checkCampCorRun = true;
    const float endTime = Time().Now() + checkTime;
    const glm::vec3 startPoint = transform().Position();
    float accumulated = 0.0f;
    while (Time().Now() <= endTime) {
        accumulated += glm::distance(transform().Position(), startPoint);
        co_await NextFrame{};
    }
    isCampering = accumulated <= minDelta;
    Schedule("Check", 0.5f, [this] { Check(); });
    checkCampCorRun = false;
}

float PlayerControl::ClampAngle(float angle, float min, float max) {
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

void PlayerControl::StartGame() {
    started = true;
    Check();
    GameInfo.curMoney = 0;
    GameInfo.curSpaceMans = 0;
    GameInfo.spaceMansPerRun = 0;
    GameInfo.pointsPerSecond = 15.0f;
    GameInfo.curVisibleMult = 1;
    GameInfo.curScore = 0;
    GameInfo.itsNewRecord = false;
    GameInfo.x2Cash = false;
    Switch(AMSDefault);
}

void PlayerControl::StopGame() {
    PlayerInfo.totalSpaceMans = Tally::Add(PlayerInfo.totalSpaceMans, GameInfo.spaceMansPerRun);
    if (GameInfo.curScore > PlayerInfo.curRecord) {
        PlayerInfo.curRecord = GameInfo.curScore;
        GameInfo.itsNewRecord = true;
    } else {
        GameInfo.itsNewRecord = false;
    }
    started = false;
    slowDown = false;
    curMoveSpeed = startMoveSpeed;
    taxi->DisableMainFlames();
    taxi->DisableBackFlames();
    taxi->DisableSideFlames();
    taxi->MovementVelocity(0.0f);
    for (const PowerUp* kind : {&kShield, &kMagnet, &kScoreMult}) {
        StopBonus(*kind);
        this->*kind->running = false;
        GameInfo.*kind->on = false;
    }
    refreshed = false;
}

void PlayerControl::RestartGame() {
    transform().SetPosition(startPos);
    transform().SetRotation(startRot);
    // The jump back to the start is no flight: the first speed of the next run counts from here.
    prevPos = startPos;
    Check();
}

void PlayerControl::ObstacleHit(GameObject& go) {
    if (Obstacle* obstacle = go.GetComponent<Obstacle>()) obstacle->DestroyEffect();
    if (GameInfo.shieldOn) return;
    // Only the first fatal contact ends a run: a second obstacle met in the same trigger pass,
    // or one touching the parked ship between runs, must not bank the run's cash again.
    if (!started) return;
    Switch(AMSEffect);
    RemoveHoldCash();
    gm->StopGame();
    if (DestroyManager::instance) DestroyManager::instance->SpawnDestroy(transform().Position(), false);
    transform().SetPosition(kParkedAfterCrash);
    if (AudioCollectManager::instance) AudioCollectManager::instance->PlayLoseSound();
}

void PlayerControl::AddCash(int min, int max) {
    int cash = Rand().Range(min, max);
    cash = static_cast<int>(GameInfo.curMultiplayer * static_cast<float>(cash));
    GameInfo.curMoney = Tally::Add(GameInfo.curMoney, cash);
    if (events_) {
        events_->cashChanged.Send();
        events_->cashAwarded.Send(cash);
    }
    if (holdCashCorRun) {
        StopTask(holdCashCor);
        holdedCash = 0;
        holdCashCorRun = false;
    }
    holdCashCor = StartTask(HoldCash(cash));
}

Task PlayerControl::HoldCash(int cash) {
    holdCashCorRun = true;
    holdedCash = cash;
    co_await WaitSeconds{0.5f};
    holdedCash = 0;
    holdCashCorRun = false;
}

void PlayerControl::RemoveHoldCash() {
    GameInfo.curMoney = Tally::Add(GameInfo.curMoney, -holdedCash);
    if (events_) events_->cashChanged.Send();
}

void PlayerControl::CashHit(Obstacle& obst) {
    obst.Disable(-1);
    AddCash(5, 20);
}

void PlayerControl::SpaceManHit(Volume& other) {
    AudioCollectManager* audio = AudioCollectManager::instance;
    if (GameInfo.curSpaceMans >= GameInfo.maxSpaceMans) {
        if (audio) audio->PlaySpaceManCantCollect();
        if (events_) events_->spaceManRefused.Send();
        return;
    }
    GameInfo.curSpaceMans += 1;
    if (events_) events_->spaceMansChanged.Send();
    const GameObject* holder = other.gameObject().Parent();
    if (SpaceMan* man = holder ? holder->GetComponent<SpaceMan>() : nullptr) man->Disable();
    if (audio) audio->PlaySpaceManCollect();
    if (events_) events_->spaceManPicked.Send();
}

void PlayerControl::StationEnter() {
    if (GameInfo.curSpaceMans == 0) return;
    const int pay = GameInfo.curSpaceMans * GameInfo.curPerManCash;
    AddCash(pay, pay);
    GameInfo.spaceMansPerRun += GameInfo.curSpaceMans;
    GameInfo.curSpaceMans = 0;
    if (events_) events_->spaceMansChanged.Send();
    if (AudioCollectManager::instance) AudioCollectManager::instance->PlayCashSound();
}

void PlayerControl::CollectMoney(bool isX2) {
    PlayerInfo.totalMoney =
        Tally::Add(PlayerInfo.totalMoney, static_cast<long long>(GameInfo.curMoney) * (isX2 ? 2 : 1));
    GameInfo.x2Cash = isX2;
}

void PlayerControl::CollectMoney(int value) {
    PlayerInfo.totalMoney = Tally::Add(PlayerInfo.totalMoney, value);
    if (events_) events_->cashChanged.Send();
    if (AudioCollectManager::instance) AudioCollectManager::instance->PlayCashSound();
}

void PlayerControl::ShieldHit(Obstacle& obst) {
    obst.Disable(0);
    StopBonus(kShield);
    shieldBonusCor = StartTask(ShieldBonus());
}

void PlayerControl::MagnetHit(Obstacle& obst) {
    obst.Disable(0);
    StopBonus(kMagnet);
    magnetBonusCor = StartTask(MagnetBonus());
}

void PlayerControl::ScoreMultHit(Obstacle& obst) {
    obst.Disable(0);
    // The restarted task doubles the shown multiplier again: take back the doubling of the old one.
    if (StopBonus(kScoreMult)) GameInfo.curVisibleMult /= 2;
    scoreMultBonusCor = StartTask(ScoreMultBonus());
}

Task PlayerControl::ShieldBonus() { return Bonus(kShield); }

Task PlayerControl::MagnetBonus() { return Bonus(kMagnet); }

Task PlayerControl::ScoreMultBonus() { return Bonus(kScoreMult); }

Task PlayerControl::Bonus(const PowerUp& kind) {
    this->*kind.running = true;
    GameInfo.*kind.on = true;
    if (kind.doublesVisibleMult) {
        GameInfo.curVisibleMult *= 2;
        if (events_) events_->visibleMultChanged.Send();
    }
    assert(powerUpDuration && "the ship reads its power-ups' durations through powerUpDuration");
    const float dur = powerUpDuration(kind.track);
    (taxi->*kind.show)(true, dur);
    co_await WaitSeconds{dur};
    (taxi->*kind.show)(false, kOffDuration);
    GameInfo.*kind.on = false;
    if (kind.doublesVisibleMult) {
        GameInfo.curVisibleMult /= 2;
        if (events_) events_->visibleMultChanged.Send();
    }
    this->*kind.running = false;
}

bool PlayerControl::StopBonus(const PowerUp& kind) {
    const bool running = this->*kind.running;
    if (running) StopTask(this->*kind.cor);
    (taxi->*kind.show)(false, kOffDuration);
    return running;
}
