#pragma once

// The state of the current run and the run's tuning constants. Plain data with one instance,
// read and written directly by everything that takes part in a run.
struct GameInfoRecord {
    int maxSpaceMans = 5;
    int curSpaceMans = 0;
    int spaceMansPerRun = 0;
    int curPerManCash = 10;
    float curMultiplayer = 1.0f;
    float spaceMultiplayer = 1.4f;
    float astersMultiplayer = 1.0f;
    float warpMultiplayer = 2.5f;
    float battleMultiplayer = 3.5f;
    int curMoney = 0;
    int curRestart = 0;
    float pointsPerSecond = 15.0f;
    int curVisibleMult = 1;
    int curScore = 0;
    bool itsNewRecord = false;
    bool x2Cash = false;
    bool shieldOn = false;
    bool magnetOn = false;
    bool scoreMultOn = false;

    // The run's cash as it is banked: doubled when the player doubled it. Wide enough for twice
    // any run's cash.
    long long BankedCash() const { return static_cast<long long>(curMoney) * (x2Cash ? 2 : 1); }
};

inline GameInfoRecord GameInfo;
