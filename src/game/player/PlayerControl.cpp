#include "game/player/PlayerControl.hpp"

#include "game/audio/AudioCollectManager.hpp"
#include "game/core/GameInfo.hpp"
#include "game/core/GameMngr.hpp"
#include "game/core/PlayerInfo.hpp"
#include "game/ui/UIManager.hpp"
#include "game/world/DestroyManager.hpp"
#include "game/world/Obstacle.hpp"
#include "platform/core/Random.hpp"
#include "platform/scene/Scene.hpp"

void PlayerControl::OnCreate() { instance = this; }

void PlayerControl::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void PlayerControl::OnStart() {
    gm = scene().FindComponent<GameMngr>();
    uim = scene().FindComponent<UIManager>();
    startPos = transform().Position();
    startRot = transform().Rotation();
}

void PlayerControl::StartGame() {
    started = true;
    GameInfo.curMoney = 0;
    GameInfo.curSpaceMans = 0;
    GameInfo.spaceMansPerRun = 0;
    GameInfo.pointsPerSecond = 15.0f;
    GameInfo.curVisibleMult = 1;
    GameInfo.curScore = 0;
    GameInfo.itsNewRecord = false;
    GameInfo.x2Cash = false;
}

void PlayerControl::StopGame() {
    PlayerInfo.totalSpaceMans += GameInfo.spaceMansPerRun;
    if (GameInfo.curScore > PlayerInfo.curRecord) {
        PlayerInfo.curRecord = GameInfo.curScore;
        GameInfo.itsNewRecord = true;
    } else {
        GameInfo.itsNewRecord = false;
    }
    started = false;
    GameInfo.shieldOn = false;
    GameInfo.magnetOn = false;
    GameInfo.scoreMultOn = false;
}

void PlayerControl::RestartGame() {
    transform().SetPosition(startPos);
    transform().SetRotation(startRot);
}

void PlayerControl::ObstacleHit(GameObject& go) {
    if (Obstacle* obstacle = go.GetComponent<Obstacle>()) obstacle->DestroyEffect();
    if (GameInfo.shieldOn) return;
    RemoveHoldCash();
    gm->StopGame();
    if (DestroyManager::instance) DestroyManager::instance->SpawnDestroy(transform().Position(), false);
    transform().SetPosition({0.0f, 0.0f, -250.0f});
    if (AudioCollectManager::instance) AudioCollectManager::instance->PlayLoseSound();
}

void PlayerControl::AddCash(int min, int max) {
    int cash = Rand().Range(min, max);
    cash = static_cast<int>(GameInfo.curMultiplayer * static_cast<float>(cash));
    GameInfo.curMoney += cash;
    uim->ChangeCashCount();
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
    GameInfo.curMoney -= holdedCash;
    uim->ChangeCashCount();
}

void PlayerControl::CashHit(Obstacle& obst) {
    obst.Disable(-1);
    AddCash(5, 20);
}

void PlayerControl::StationEnter() {
    if (GameInfo.curSpaceMans == 0) return;
    const int pay = GameInfo.curSpaceMans * GameInfo.curPerManCash;
    AddCash(pay, pay);
    GameInfo.spaceMansPerRun += GameInfo.curSpaceMans;
    GameInfo.curSpaceMans = 0;
    uim->ChangeSpaceMansCount();
    if (AudioCollectManager::instance) AudioCollectManager::instance->PlayCashSound();
}

void PlayerControl::CollectMoney(bool isX2) {
    PlayerInfo.totalMoney += GameInfo.curMoney * (isX2 ? 2 : 1);
    GameInfo.x2Cash = isX2;
}

void PlayerControl::CollectMoney(int value) {
    PlayerInfo.totalMoney += value;
    uim->ChangeCashCount();
    if (AudioCollectManager::instance) AudioCollectManager::instance->PlayCashSound();
}
