#pragma once

#include "platform/core/Connection.hpp"
#include "platform/scene/Component.hpp"

class Device;
class GameEvents;
class GameObject;
class GameUpgradesControl;
class UpgradesControl;
struct AchievementsSave;

// The achievements, kept on this machine: it follows the game's events, counts the progress
// toward each achievement of AchievementList into the save's record, and earns one the moment
// its target is reached, with word to the player (GameEvents::achievementUnlocked). The front's
// operations stay static, as callers know them; they reach the one manager of the scene.
class AchivementsManager : public Component {
public:
    static inline AchivementsManager* instance = nullptr;

    void OnCreate() override;
    void OnDestroy() override;

    // Stage `id` (its index in LevelGeneration::stages) was reached.
    static void UnlockStage(int id);
    // Progress is counted as it is made; nothing waits to be reported.
    static void ReportProgressDrive() {}
    // Opens the achievements screen; false when there is none to open.
    static bool ShowAchivements();

    // `value` toward achievement `index` of AchievementList: kept when it is the best yet; `Add`
    // counts it on top of what there is.
    void Reach(int index, int value);
    void Add(int index, int amount);

    AchievementsSave* book = nullptr;
    GameObject* screen = nullptr;
    const Device* device = nullptr;
    const UpgradesControl* ship = nullptr;
    const GameUpgradesControl* powerUps = nullptr;

private:
    void Listen(GameEvents& events);
    void Set(int index, long long value);
    bool EveryUpgradeOwned() const;
    Task LongRun();

    GameEvents* events_ = nullptr;
    Connection connections_[9];
    TaskHandle longRun_;
    int lastStage_ = -1;  // the stage the run under way entered last
};
