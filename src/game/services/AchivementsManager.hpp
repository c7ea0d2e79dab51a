#pragma once

// The achievements front: static operations only, and no service behind them.
class AchivementsManager {
public:
    static void UnlockStage(int /*id*/) {}
    static void ReportProgressDrive() {}
    static bool ShowAchivements() { return false; }
};
