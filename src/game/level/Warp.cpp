/*
 * Runs the warp as timed steps: PreLogick sets the deadlines and starts the fades, ObstaclesLogick
 * polls the deadlines, and PostLogick or RestartLogick takes the warp look away. Each due step
 * gives a space man and a station their turn, then SelectLogick makes one call of the current
 * pattern and RunTimer decides whether that pattern is over. nextObstacleSpawnTime is the gate
 * they share, and the patterns move it forward. Objects leave their holders through Show, and an
 * empty holder only skips or postpones a spawn. Init must come first, once the scene references
 * are set.
 */
#include "game/level/Warp.hpp"

#include "game/core/GameInfo.hpp"
#include "game/core/PlayerInfo.hpp"
#include "game/level/SkyBoxController.hpp"
#include "game/player/PlayerControl.hpp"
#include "game/world/DelayDisable.hpp"
#include "game/world/Pool.hpp"
#include "game/world/SpaceMan.hpp"
#include "game/world/WarpObstacle.hpp"
#include "platform/render/DirectionalLight.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "platform/scene/Scene.hpp"

void LevelGeneration::Warp::Init(LevelGeneration& generator, SkyBoxController& sky) {
    sbc = &sky;
    blackPlaneM = blackPlane->GetComponent<MeshRenderer>()->SharedMaterial();
    // Taken before a warp changes the light, because PostLogick and RestartLogick fade back to
    // this colour.
    startDirColor = dirLight->Color();
    lg = &generator;
    globalShotFireSpeed = 2.0f;
    FillPool(*obstacles, obstaclesPoolCount, *obstaclesHolder);
    FillPool(*spaceMan, spaceMansPool, *spaceMansHolder);
    FillPool(*spaceStation, spaceStationsPool, *spaceStationsHolder);
}

// Every recipe must carry a WarpObstacle, which is used unchecked. SpaceMan is optional, so one
// function can fill all three pools.
void LevelGeneration::Warp::FillPool(const Template& recipe, int count, GameObject& holder) {
    for (int i = 0; i < count; ++i) {
        GameObject& copy = Pool::MakeParked(recipe, holder);
        copy.transform().SetLocalPosition(glm::vec3(0.0f));
        copy.GetComponent<WarpObstacle>()->Init();
        if (SpaceMan* man = copy.GetComponent<SpaceMan>()) man->Init();
    }
}

void LevelGeneration::Warp::PreLogick() {
    // ShipContacts::AddCash multiplies each award by this value, so cash earned from here on pays
    // at the warp's rate.
    GameInfo.curMultiplayer = GameInfo.warpMultiplayer;
    disabled = false;
    const float now = Now();
    nextSpaceManSpawnTime = now + 10.0f;
    nextSpaceStationSpawnTime = now + delayToNextSpaceStationSpawn;
    nextObstacleSpawnTime = now + 3.0f;
    isPreLogickEndWas = false;
    for (ParticleEffect* effect : startParticles) {
        effect->gameObject().SetActive(true);
        effect->Play();
    }
    timeToPrelogickEnd = now + delayToPrelogickEnd;
    blackPlane->SetActive(true);
    lg->StartTask(lg->ChangeMatTransCor(*blackPlaneM, 1.0f, 0.0f, 1.0f));
    lg->StartTask(lg->ChangeLightCor(*dirLight, warpDirColor, 1.0f));
}

void LevelGeneration::Warp::ObstaclesLogick() {
    if (disabled) return;
    const float now = Now();
    // The flag lets the loop effects start once per warp, on the first step after the deadline.
    if (!isPreLogickEndWas && now > timeToPrelogickEnd) {
        isPreLogickEndWas = true;
        PreLogickEnd();
    }
    // This gate holds back space men and stations as well: one that falls due during a 2 second
    // pause between patterns waits for the pause to end.
    if (now < nextObstacleSpawnTime) return;
    SpaceMansLogick();
    SpaceStationsLogick();
    SelectLogick();
}

void LevelGeneration::Warp::PreLogickEnd() {
    for (ParticleEffect* effect : loopParticles) {
        effect->gameObject().SetActive(true);
        effect->Play();
    }
}

void LevelGeneration::Warp::Show(GameObject& object, float x) {
    Pool::Spawn(object, *obstaclesLevelHolder, {x, 0.0f, 50.0f});
    object.GetComponent<WarpObstacle>()->Spawn(globalShotFireSpeed);
}

bool LevelGeneration::Warp::Camping(float& shipX) const {
    const PlayerControl* ship = PlayerControl::instance;
    if (!ship || !ship->isCampering) return false;
    shipX = ship->transform().Position().x;
    return true;
}

void LevelGeneration::Warp::SpaceMansLogick() {
    const float now = Now();
    if (now < nextSpaceManSpawnTime) return;
    if (spaceMansHolder->ChildCount() > 0) {
        const float x = Rand().Range(-10.0f, 11.0f);
        Show(spaceMansHolder->Child(0), x);
    }
    // Moved on even when the holder was empty, so a missed turn is dropped and not made up later.
    nextSpaceManSpawnTime = now + delayToNextSpaceManSpawn;
}

void LevelGeneration::Warp::SpaceStationsLogick() {
    const float now = Now();
    if (now < nextSpaceStationSpawnTime) return;
    if (spaceStationsHolder->ChildCount() > 0) {
        const float x = Rand().Range(-10.0f, 11.0f);
        Show(spaceStationsHolder->Child(0), x);
    }
    nextSpaceStationSpawnTime = now + delayToNextSpaceStationSpawn;
}

void LevelGeneration::Warp::SelectLogick() {
    switch (curLogick) {
        // This step only picks a pattern and shows no shot. RunTimer then finds no timer running,
        // draws the pattern's end time and adds a 2 second pause before the first shot.
        case -1:
            curLogick = Rand().Range(0, 3);
            break;
        case 0:
            RegularObstacles();
            break;
        case 1:
            LineLogick();
            break;
        case 2:
            WallLogick();
            break;
        default:
            break;
    }
    RunTimer();
}

void LevelGeneration::Warp::RunTimer() {
    const float now = Now();
    if (!isTimerRun) {
        isTimerRun = true;
        curTimer = now + Rand().Range(minTimer, maxTimer);
        nextObstacleSpawnTime = now + 2.0f;
    }
    if (now >= curTimer) {
        curLogick = -1;
        isTimerRun = false;
        // With the default limits, five finished patterns bring the value from 2.0 down to about
        // 1.5, where it stays until a restart.
        if (globalShotFireSpeed > minShotFireSpeed) globalShotFireSpeed -= 0.1f;
        lineObstacleStart = false;
    }
}

void LevelGeneration::Warp::RegularObstacles() {
    const float now = Now();
    if (GameObject* shot = Pool::TakeRandom(*obstaclesHolder, Rand())) {
        float x = Rand().Range(-10.0f, 11.0f);
        // Camping writes x only when the ship camps; otherwise the random x stands, so the result
        // can be ignored.
        Camping(x);
        Show(*shot, x);
    }
    nextObstacleSpawnTime = now + delayToRegularObstacleSpawn;
}

// Shows one shot a call and keeps the sweep in fields between calls. A line starting at x = 4
// steps to 3, 2, 1 and on through the centre, because a start at or right of 0 moves left. It ends
// past -11 or 12, or when the shots run out: curShot counts from 0 and is compared with >, so
// rndShots = 5 gives six shots.
void LevelGeneration::Warp::LineLogick() {
    const float now = Now();
    if (obstaclesHolder->ChildCount() == 0) {
        nextObstacleSpawnTime = now + delayToLineObstacleSpawn;
        return;
    }
    float a = lineRndCurX;
    if (!lineObstacleStart) {
        isCamp = false;
        curShot = 0;
        rndShots = Rand().Range(minShots, maxShots);
        lineObstacleStart = true;
        a = Rand().Range(-10.0f, 11.0f);
        if (Camping(a)) isCamp = true;
        lineRndCurX = a;
        lineIsLeft = a >= 0.0f;
    }
    if (a > 12.0f || a < -11.0f || curShot > rndShots) {
        lineObstacleStart = false;
        nextObstacleSpawnTime = now + 2.0f;
        return;
    }
    GameObject& shot = *Pool::TakeRandom(*obstaclesHolder, Rand());
    Show(shot, lineRndCurX);
    nextObstacleSpawnTime = now + delayToLineObstacleSpawn;
    // isCamp is settled at the line's start, so such a line keeps following the ship even if it
    // stops camping midway.
    if (isCamp && PlayerControl::instance)
        lineRndCurX = PlayerControl::instance->transform().Position().x;
    else
        lineRndCurX += lineIsLeft ? -1.0f : 1.0f;
    curShot += 1;
}

void LevelGeneration::Warp::WallLogick() {
    const float now = Now();
    if (obstaclesHolder->ChildCount() == 0) {
        nextObstacleSpawnTime = now + delayToLineObstacleSpawn;
        return;
    }
    if (!wallObstacleStart) {
        wallObstacleStart = true;
        isCampShoted = false;
        curWallSpawn = 0;
        rndWallSpawn = Rand().Range(minWallSpawns, maxWallSpawns);
    }
    // One shot a call: rndWallSpawn = 3 gives four shots for curWallSpawn 0 to 3, and the fifth
    // call ends the wall with a pause.
    if (curWallSpawn <= rndWallSpawn) {
        GameObject& shot = *Pool::TakeRandom(*obstaclesHolder, Rand());
        float x = Rand().Range(-10.0f, 11.0f);
        // At most one shot of a wall is aimed at the ship; the others keep their random x.
        if (!isCampShoted && Camping(x)) isCampShoted = true;
        Show(shot, x);
        nextObstacleSpawnTime = now + delayToWallObstacleSpawn;
        curWallSpawn += 1;
        return;
    }
    wallObstacleStart = false;
    nextObstacleSpawnTime = now + 2.0f;
}

void LevelGeneration::Warp::StopLoopParticles(float deactivateAfter) {
    for (ParticleEffect* effect : loopParticles) {
        effect->Stop();
        // The object goes off later than the effect stops, which leaves particles already in the
        // air time to die out.
        effect->gameObject().GetComponent<DelayDisable>()->Disable(deactivateAfter);
    }
}

void LevelGeneration::Warp::PostLogick(bool achivement) {
    if (achivement) PlayerInfo.warpUnlocked = true;
    disabled = true;
    ScoreMult();
    sbc->SetSkyBox();
    isPreLogickEndWas = true;
    lg->StartTask(lg->ChangeMatTransCor(*blackPlaneM, 1.0f, 1.0f, 0.0f));
    lg->StartTask(lg->ChangeLightCor(*dirLight, startDirColor, 1.0f));
    for (ParticleEffect* effect : startParticles) effect->gameObject().SetActive(false);
    StopLoopParticles(2.0f);
    // The plane stays active for another second, so the fade started above can be seen.
    blackPlane->GetComponent<DelayDisable>()->Disable(1.0f);
}

void LevelGeneration::Warp::RestartLogick() {
    lg->StartTask(lg->ChangeMatTransCor(*blackPlaneM, 1.0f, 1.0f, 0.0f));
    // A restart doesn't wait for the fade as PostLogick does: the plane goes off at once and the
    // loop effects after 0.1 seconds.
    blackPlane->SetActive(false);
    lg->StartTask(lg->ChangeLightCor(*dirLight, startDirColor, 0.1f));
    for (ParticleEffect* effect : startParticles) effect->gameObject().SetActive(false);
    StopLoopParticles(0.1f);
    globalShotFireSpeed = 2.0f;
}
