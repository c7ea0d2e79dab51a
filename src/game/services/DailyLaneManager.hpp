#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Connection.hpp"
#include "platform/scene/Component.hpp"

class Device;
class GameEvents;
class GameMngr;
class GameObject;
class GameUpgradesControl;
class GhostShip;
class UpgradesControl;
struct PlayerRecords;

// The daily lane, started from the hold screen's Daily button: the lane of today's UTC date
// (DailyLane's seed for the scene's random numbers), flown on the stock ship, every upgrade at
// level 0 for that run only. The ship's path is kept as it flies (DailyRecords::kGhostRate
// positions a second), and the day's best attempt so far flies beside it as a ghost (unless the
// settings say no ghost). When the run settles, its score and path go onto that day's record
// (best, tries, the best one's path) and the ship gets its own upgrades back. Normal runs are
// untouched: the Daily button is the only way into the lane.
class DailyLaneManager : public Component {
public:
    void OnCreate() override;
    void LateFrameStep() override;

    // Starts today's lane; nothing while a run is under way.
    void Fly();
    // The day being flown ("2027-01-04"); empty during a normal run or none.
    const std::string& Day() const { return day_; }

    PlayerRecords* records = nullptr;
    const Device* device = nullptr;
    GameMngr* manager = nullptr;
    UpgradesControl* ship = nullptr;
    GameUpgradesControl* powerUps = nullptr;
    const GameObject* shipBody = nullptr;  // whose path is kept
    GhostShip* ghost = nullptr;

private:
    void Settle(int score);

    GameEvents* events_ = nullptr;
    Connection settled_;
    std::string day_;
    std::vector<glm::vec3> path_;
    double start_ = 0.0;
};
