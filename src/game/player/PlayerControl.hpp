#pragma once

#include <functional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "game/core/RunShip.hpp"
#include "platform/scene/Component.hpp"

class Camera;
class ElementRect;
class GameEvents;
class GameMngr;
class MixerSnapshot;
class ModelControls;
class Obstacle;

// The ship controller. While a run goes on it steers the ship toward the point under the held
// finger (never below the limit line) and lets it glide to a stop after release, and it keeps
// measuring whether the ship stays put. It handles what the ship touches: space men, stations,
// cash, the three timed power-ups and the fatal obstacle, holding the latest cash award back for
// half a second. It does the ship's part of starting, stopping and restarting a run. What the HUD
// and the pickup notices show of it, it announces through the game's events.
class PlayerControl : public Component, public RunShip {
public:
    static inline PlayerControl* instance = nullptr;

    void OnCreate() override;
    void OnStart() override;
    void FrameStep() override;
    void OnDestroy() override;

    // Moves the limit line to bottomLineLimit below its anchor.
    void SetupLine();
    // Starts a camping measurement unless one is running.
    void Check();
    // The angle brought into [min, max], taking it round the circle first for a range about 0.
    static float ClampAngle(float angle, float min, float max);

    void StartGame() override;
    void StopGame() override;
    void RestartGame() override;
    void ObstacleHit(GameObject& go);
    // A random award in [min, max), times the stage's cash multiplier, held back for 0.5 s.
    void AddCash(int min, int max) override;
    void CashHit(Obstacle& obst);
    void SpaceManHit(Volume& other);
    // Banks the run's cash, doubled or not.
    void CollectMoney(bool isX2) override;
    // Banks a reward outside a run.
    void CollectMoney(int value);
    void StationEnter() override;

    void ShieldHit(Obstacle& obst);
    void MagnetHit(Obstacle& obst);
    void ScoreMultHit(Obstacle& obst);

    // Steering and camping.
    GameMngr* gm = nullptr;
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

    // Hits, cash and stations.
    TaskHandle holdCashCor;
    bool holdCashCorRun = false;
    int holdedCash = 0;
    MixerSnapshot* AMSDefault = nullptr;
    MixerSnapshot* AMSEffect = nullptr;

    // Power-ups.
    bool shieldBonusCorRun = false;
    TaskHandle shieldBonusCor;
    bool magnetBonusCorRun = false;
    TaskHandle magnetBonusCor;
    bool scoreMultBonusCorRun = false;
    TaskHandle scoreMultBonusCor;
    // The duration in seconds of a power-up, by its track in the power-up table (0 shield,
    // 1 magnet, 2 scoreMult); read when the power-up starts.
    std::function<float(int track)> powerUpDuration;

private:
    // What tells the three power-ups apart: their fields, flag, track and visual.
    struct PowerUp;
    static const PowerUp kShield;
    static const PowerUp kMagnet;
    static const PowerUp kScoreMult;

    void HoldTapMove();
    void SlowDownMove();
    // Moves the ship the fraction curMoveSpeed x frame delta of the way to lastMousePos.
    void Approach();
    Task CheckCampCor();

    Task HoldCash(int cash);
    void RemoveHoldCash();

    Task ShieldBonus();
    Task MagnetBonus();
    Task ScoreMultBonus();
    // The routine of all three: on for the track's duration, then off.
    Task Bonus(const PowerUp& kind);
    // Ends the power-up's task if it runs and switches its visual off; true when it ran.
    bool StopBonus(const PowerUp& kind);

    Camera* camera_ = nullptr;
    GameEvents* events_ = nullptr;
};
