#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "game/core/RunLevel.hpp"
#include "game/level/PlanetSpacing.hpp"
#include "platform/scene/Component.hpp"

class DirectionalLight;
class GameEvents;
class Label;
class LevelMove;
class Material;
class SkyBoxController;
struct Template;

// Owns the lane: drives the current stage every frame, accrues and shows the score, drops
// power-up pickups, changes stages behind a delay and a header, and starts, stops and
// restarts the scrolling, the sky and the difficulty ramps.
class LevelGeneration : public Component, public RunLevel {
public:
    class Stage;
    class Tutorial;
    class Space;
    class Asters;
    class Warp;
    class Battle;

    LevelGeneration();
    ~LevelGeneration() override;

    static inline LevelGeneration* instance = nullptr;

    // The stages a run can begin with, as players and the headless lines call them; the index
    // of each is its place in `stages`.
    static constexpr std::array<std::string_view, 4> kRunStages{"Space", "Asters", "Warp", "Battle"};
    // The index in kRunStages of `name`, in any mix of cases; none for another name.
    static std::optional<int> RunStageNamed(std::string_view name);
    // The place in `stages` of the stage whose Name() is `name` (the tutorial's is last); none for
    // another name.
    static std::optional<int> StageNamed(std::string_view name);
    static constexpr int kTutorialStage = 4;

    void OnCreate() override;
    void OnStart() override;
    void FrameStep() override;
    void OnDestroy() override;

    void SetFps();
    void Init();
    // The next run's stage as for a launch on the progress as it stands: the lesson while it is
    // due (Init, and a reset of the progress).
    void StartOver();
    // The score label of the HUD, as a run shows `shown`.
    void ShowScore(int shown);
    // The daily lane's start, once the random numbers are the day's: the tutorial counts as done
    // (and the save says so), and the first stage is drawn from every run stage, whatever the
    // player has unlocked, so that the lane is everyone's.
    void BeginLane();
    void Score();
    void Bonuses();
    void StartLevelGeneration() override;
    void StopLevelGeneration() override;
    void RestartLevelGeneration() override;
    void NextGeneration() override;
    StageTime CurrentStageTime() const override;
    void StartDifCor();
    void StopDifCor();
    void PreLogickDelay();
    void ChangeMatTrans(Material& material, float step, float from, float to);
    void ChangeLight(DirectionalLight& light, glm::vec4 to, float time);

    Task ShowHeader();
    Task DelayBeforePreLogick(float time);
    Task IncreaseDifficult();
    Task IncreaseDifficult(Space& space);
    Task ChangeMatTransCor(Material& material, float step, float from, float to);
    Task ChangeLightCor(DirectionalLight& light, glm::vec4 to, float time);

    LevelMove* lm = nullptr;
    LevelMove* lmb = nullptr;
    LevelMove* bslm = nullptr;
    SkyBoxController* sbc = nullptr;
    Label* scoreText = nullptr;
    float score = 0.0f;
    std::array<Stage*, 5> stages{};
    Stage* curStage = nullptr;
    int stageChanges = 0;  // in the current run; a stage drawn again counts as well
    std::unique_ptr<Tutorial> tutorialLogick;
    std::unique_ptr<Space> spaceLogick;
    std::unique_ptr<Asters> astersLogick;
    std::unique_ptr<Warp> warpLogick;
    std::unique_ptr<Battle> battleLogick;
    const Template* spaceMan = nullptr;
    int mansCount = 5;
    const Template* busStation = nullptr;
    int stationsCount = 1;
    GameObject* levelObstacles = nullptr;
    GameObject* manHolder = nullptr;
    GameObject* stationsHolder = nullptr;
    std::vector<float> difficultSpeedStages;
    int nextSpeedDifEverySec = 60;
    float startLevelSpeed = 10.0f;
    TaskHandle difSpeedCor;
    bool difSpeedCorRun = false;
    TaskHandle difSpawnCor;
    bool difSpawnCorRun = false;
    bool pauseDifCors = false;
    bool stop = true;
    bool inited = false;
    GameObject* staticBackground = nullptr;
    PlanetSpacing planetSpacing;  // the open space's and the asteroids' planets, one after another
    GameObject* shieldsHolder = nullptr;
    GameObject* magnetHolder = nullptr;
    GameObject* scoreMultHolder = nullptr;
    float minBonusDelayTimeToSpawn = 15.0f;
    float maxBonusDelayTimeToSpawn = 60.0f;
    float nextBonusSpawnTime = 0.0f;
    // Set before Init to try a stage out: every run begins with stages[firstStage] instead of the
    // drawn one, and the tutorial counts as done. -1: the game's own choice.
    int firstStage = -1;

private:
    void HideHeader();
    void ReturnTimedObjects();

    GameEvents* events_ = nullptr;
    // Counts the ends of runs: a header or stage-change task started in an earlier run than
    // the count says stops at its next step.
    unsigned run_ = 0;
    bool headerShown_ = false;
};
