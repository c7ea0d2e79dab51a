/*
 * Runs the lesson as two steps told apart by isFirstStage: collecting space men, then delivering
 * them to stations. Each step spawns from a pool on its own timer and puts a marker on the same
 * spot. The steps read the ship's load from GameInfo, which the ship's contacts change, so nothing
 * here counts pickups. Init has to come first, since the holders and gm are used unchecked, and
 * PreLogick has to lift disabled before ObstaclesLogick does anything.
 */
#include "game/level/Tutorial.hpp"

#include <cassert>

#include "game/core/GameInfo.hpp"
#include "game/core/GameMngr.hpp"
#include "game/core/PlayerInfo.hpp"
#include "game/shop/CarsTutorial.hpp"
#include "game/world/BusStop.hpp"
#include "game/world/Pool.hpp"
#include "platform/core/Random.hpp"
#include "platform/scene/Scene.hpp"

namespace {
constexpr glm::vec3 kStationSpot{8.0f, 0.0f, 200.0f};  // the right side: the lesson's stations never switch
}  // namespace

void LevelGeneration::Tutorial::Init(GameObject& spaceMansHolder_, GameObject& spaceMansLevelHolder_,
                                     GameObject& stopsHolder_, GameObject& stopsLevelHolder_) {
    spaceMansHolder = &spaceMansHolder_;
    spaceMansLevelHolder = &spaceMansLevelHolder_;
    stopsHolder = &stopsHolder_;
    stopsLevelHolder = &stopsLevelHolder_;
    gm = owner_.scene().FindComponent<GameMngr>();
}

void LevelGeneration::Tutorial::PreLogick() {
    disabled = false;
    // The first man waits one full delay: a start at 10 s with the default 3 s spawns at 13 s.
    nextSpaceManSpawn = Now() + delayToNextSpaceManSpawn;
}

void LevelGeneration::Tutorial::ObstaclesLogick() {
    if (disabled) return;
    if (isFirstStage)
        CollectLogick(Now());
    else
        DeliverLogick(Now());
}

void LevelGeneration::Tutorial::CollectLogick(float now) {
    if (now < nextSpaceManSpawn) return;
    GameObject* man = Pool::TakeRandom(*spaceMansHolder, Rand());
    if (!man) {
        // An empty pool uses up the turn, and the full-ship check below is put off with it.
        nextSpaceManSpawn = now + delayToNextSpaceManSpawn;
        return;
    }
    const glm::vec3 at{Rand().Range(-10.0f, 11.0f), 0.0f, 40.0f};
    Pool::Spawn(*man, *spaceMansLevelHolder, at);
    Mark(markSpaceMan, *spaceMansLevelHolder, at);
    nextSpaceManSpawn = now + delayToNextSpaceManSpawn;
    // Checked only right after a spawn: the lesson moves on at the first spawn time that finds
    // the ship full, and that spawn still sends its man.
    if (GameInfo.curSpaceMans == GameInfo.maxSpaceMans) {
        isFirstStage = false;
        // The first station comes after one second instead of the longer station delay.
        nextStationSpawn = now + 1.0f;
    }
}

void LevelGeneration::Tutorial::DeliverLogick(float now) {
    // Tested ahead of the timer, so the hand-over follows the delivery without waiting for the
    // next station to fall due.
    if (GameInfo.curSpaceMans == 0) {
        PlayerInfo.carsTutorialWas = false;
        if (CarsTutorial::instance) CarsTutorial::instance->EnableShopTutorial();
        gm->NextStage();
        return;
    }
    if (now < nextStationSpawn) return;
    GameObject* station = Pool::TakeRandom(*stopsHolder, Rand());
    if (!station) {
        nextStationSpawn = now + delayToNextStationSpawn;
        return;
    }
    Pool::Spawn(*station, *stopsLevelHolder, kStationSpot);
    BusStop& busStop = *station->GetComponent<BusStop>();
    busStop.Spawn(false);
    busStop.DisableObstacle();
    Mark(markStation, *stopsLevelHolder, kStationSpot);
    nextStationSpawn = now + delayToNextStationSpawn;
}

void LevelGeneration::Tutorial::Mark(const Template* marker, GameObject& levelHolder, glm::vec3 at) {
    assert(marker && "the tutorial needs its marker templates");
    // The pose given here is a placeholder; the real position is set once the copy has its parent.
    GameObject& copy = owner_.scene().Instantiate(*marker, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    copy.SetParent(&levelHolder);
    copy.transform().SetPosition(at);
}

void LevelGeneration::Tutorial::PostLogick(bool /*achivement*/) { disabled = true; }

// Stays disabled until PreLogick, which also sets a fresh spawn time.
void LevelGeneration::Tutorial::StartOver() {
    disabled = true;
    isFirstStage = true;
}
