/*
 * Holds the warp's settings and its running state side by side. The templates, holders, effects,
 * plane and light are plain pointers to scene objects that the stage doesn't own, and they must be
 * set before Init. The next...Time fields and the two timer ends are moments on the stage clock,
 * while the delay fields are lengths in seconds.
 */
#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "game/level/Stage.hpp"

class DirectionalLight;
class Material;
class ParticleEffect;

// The warp: a darkened scene in a warp light where shots appear ahead of the ship for the shot
// time, in three patterns (regular, a sweeping line, walls) that aim at a camping ship.
class LevelGeneration::Warp : public LevelGeneration::Stage {
public:
    using Stage::Stage;

    void Init(LevelGeneration& generator, SkyBoxController& sky);
    const char* Name() const override { return "Warp"; }
    void PreLogick() override;
    void ObstaclesLogick() override;
    void PostLogick(bool achivement) override;
    void RestartLogick() override;

    void PreLogickEnd();
    void SpaceMansLogick();
    void SpaceStationsLogick();
    void SelectLogick();
    void RegularObstacles();
    void LineLogick();
    void WallLogick();
    void RunTimer();

    SkyBoxController* sbc = nullptr;
    LevelGeneration* lg = nullptr;
    bool disabled = true;
    const Template* spaceMan = nullptr;
    GameObject* spaceMansHolder = nullptr;
    int spaceMansPool = 1;
    float nextSpaceManSpawnTime = 0.0f;
    float delayToNextSpaceManSpawn = 5.0f;
    const Template* spaceStation = nullptr;
    GameObject* spaceStationsHolder = nullptr;
    int spaceStationsPool = 1;
    float nextSpaceStationSpawnTime = 0.0f;
    float delayToNextSpaceStationSpawn = 40.0f;
    const Template* obstacles = nullptr;
    // Takes shots, space men and stations alike, since Show puts all of them here.
    GameObject* obstaclesLevelHolder = nullptr;
    GameObject* obstaclesHolder = nullptr;
    int obstaclesPoolCount = 10;
    float nextObstacleSpawnTime = 0.0f;
    float delayToRegularObstacleSpawn = 1.0f;
    float delayToLineObstacleSpawn = 0.5f;
    // With 0 the next shot is due on the very next call, so a wall goes up over successive steps.
    float delayToWallObstacleSpawn = 0.0f;
    int curWallSpawn = 0;
    int rndWallSpawn = 0;
    int minWallSpawns = 3;
    int maxWallSpawns = 7;
    // -1 asks for a new pick; 0 is regular shots, 1 the line and 2 the wall.
    int curLogick = -1;
    // While false, the next RunTimer call draws a new end time between minTimer and maxTimer from
    // now.
    bool isTimerRun = false;
    float curTimer = 0.0f;
    float minTimer = 20.0f;
    float maxTimer = 40.0f;
    bool lineObstacleStart = false;
    bool wallObstacleStart = false;
    float lineRndCurX = 0.0f;
    // True moves the line by -1 a shot, false by +1.
    bool lineIsLeft = true;
    int curShot = 0;
    // The last curShot value still shown, so a line has at most one shot more than this.
    int rndShots = 0;
    int minShots = 5;
    int maxShots = 15;
    // Set once a wall has aimed a shot at the camping ship, and cleared when the next wall starts.
    bool isCampShoted = false;
    float globalShotFireSpeed = 2.0f;
    float minShotFireSpeed = 1.5f;
    bool isCamp = false;
    std::vector<ParticleEffect*> startParticles;
    std::vector<ParticleEffect*> loopParticles;
    GameObject* blackPlane = nullptr;
    // The plane's shared material, fetched by Init for the fades.
    Material* blackPlaneM = nullptr;
    float delayToPrelogickEnd = 1.5f;
    float timeToPrelogickEnd = 0.0f;
    bool isPreLogickEndWas = false;
    DirectionalLight* dirLight = nullptr;
    // The default is replaced by the light's own colour in Init.
    glm::vec4 startDirColor{1.0f};
    glm::vec4 warpDirColor{0.6f, 0.3f, 1.0f, 1.0f};

private:
    // A warp object out of `holder` at (x, 0, 50) for the shot time.
    void Show(GameObject& object, float x);
    // The ship's x when it camps.
    bool Camping(float& shipX) const;
    void FillPool(const Template& recipe, int count, GameObject& holder);
    void StopLoopParticles(float deactivateAfter);
};
