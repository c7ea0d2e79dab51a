#pragma once

// The lane as the run controller drives it; the level generator is it.
class RunLevel {
public:
    // The bounds, in seconds, of how long the current stage stays current.
    struct StageTime {
        float min;
        float max;
    };

    virtual void StartLevelGeneration() = 0;
    virtual void StopLevelGeneration() = 0;
    virtual void RestartLevelGeneration() = 0;
    virtual void NextGeneration() = 0;
    virtual StageTime CurrentStageTime() const = 0;

protected:
    RunLevel() = default;
    ~RunLevel() = default;
    RunLevel(const RunLevel&) = delete;
    RunLevel& operator=(const RunLevel&) = delete;
};
