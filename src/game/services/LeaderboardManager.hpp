#pragma once

#include <string_view>

#include "platform/scene/Component.hpp"

// The leaderboard front; no service is connected, so it is never initialised and shows nothing.
class LeaderboardManager : public Component {
public:
    static inline LeaderboardManager* instance = nullptr;

    void OnCreate() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    bool ShowLeaderboard() const { return false; }
    bool IsInitializes() const { return false; }
    void ReportScore() {}
    void ReportCash() {}
    void OnLocalUserScoreLoaded(std::string_view /*leaderboardName*/, long /*score*/) {}
    void OnLocalUserCashLoaded(std::string_view /*leaderboardName*/, long /*money*/) {}
};
