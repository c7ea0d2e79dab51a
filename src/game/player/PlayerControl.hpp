#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/Component.hpp"

class GameMngr;
class Obstacle;
class UIManager;

// The ship controller: its side of starting, stopping and restarting a run, the cash it earns
// during a run (the latest award held back for half a second) and the banking at the end.
class PlayerControl : public Component {
public:
    static inline PlayerControl* instance = nullptr;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void StartGame();
    void StopGame();
    void RestartGame();
    void ObstacleHit(GameObject& go);
    void AddCash(int min, int max);
    void CashHit(Obstacle& obst);
    void CollectMoney(bool isX2);
    void CollectMoney(int value);
    void StationEnter();
    // Moves the limit line to follow bottomLineLimit; the line comes with the steering.
    void SetupLine() {}

    GameMngr* gm = nullptr;
    UIManager* uim = nullptr;
    bool started = false;
    bool isCampering = false;
    float health = 1.0f;
    float bottomLineLimit = 140.0f;
    glm::vec3 startPos{0.0f};
    glm::quat startRot{1.0f, 0.0f, 0.0f, 0.0f};
    float maxMoveSpeed = 2.0f;
    float increseMoveSpeedStep = 0.1f;
    float backSpeedDecreseMult = 4.0f;
    float sideSpeedDecreseMult = 3.0f;
    float maxRotSide = 45.0f;
    TaskHandle holdCashCor;
    bool holdCashCorRun = false;
    int holdedCash = 0;

private:
    Task HoldCash(int cash);
    void RemoveHoldCash();
};
