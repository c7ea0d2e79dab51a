#pragma once

#include <string_view>

#include "platform/core/Connection.hpp"
#include "platform/scene/Component.hpp"

class Device;
class GameEvents;
class GameObject;
struct PlayerRecords;

// The leaderboard, kept on this machine: each run goes onto the player's best runs and latest
// runs (PlayerRecords) as it settles, and the leaderboard screen shows them.
class LeaderboardManager : public Component {
public:
    static inline LeaderboardManager* instance = nullptr;

    void OnCreate() override;
    void OnDestroy() override;

    // Opens the leaderboard screen; false when there is none to open.
    bool ShowLeaderboard() const;
    // The local board needs no sign-in: ready once it has the records.
    bool IsInitializes() const { return records != nullptr; }
    // The records took the run as it settled, and its cash is part of the run's row: reporting
    // either adds nothing of its own.
    void ReportScore() {}
    void ReportCash() {}
    void OnLocalUserScoreLoaded(std::string_view /*leaderboardName*/, long /*score*/) {}
    void OnLocalUserCashLoaded(std::string_view /*leaderboardName*/, long /*money*/) {}

    PlayerRecords* records = nullptr;
    GameObject* screen = nullptr;
    const Device* device = nullptr;

private:
    GameEvents* events_ = nullptr;
    Connection started_;
    Connection entered_;
    Connection settled_;
    int stages_ = 0;  // the stages the run under way has entered
};
