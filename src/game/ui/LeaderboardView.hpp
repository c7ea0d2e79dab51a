#pragma once

#include <vector>

#include "game/ui/TranslatedView.hpp"

class Device;
class Label;
struct PlayerRecords;

// The leaderboard screen's rows, filled from the player's best runs each time it opens: place,
// score, cash, the stages entered and the date. Rows beyond the runs are hidden, and `empty`
// shows while there is no run at all; below them, the best attempt at today's daily lane. The
// stages' marks are written again in a new language.
class LeaderboardView : public TranslatedView {
public:
    struct Row {
        GameObject* object = nullptr;
        Label* place = nullptr;
        Label* score = nullptr;
        Label* cash = nullptr;
        Label* stages = nullptr;
        Label* date = nullptr;
    };

    void OnActivate() override;

    const PlayerRecords* records = nullptr;
    const Device* device = nullptr;  // whose number format to write in
    std::vector<Row> rows;
    GameObject* empty = nullptr;
    Label* today = nullptr;  // the daily lane of today's UTC date: its best and tries
};
