#pragma once

#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

class Game;

// Follows the runs of a headless session frame by frame, as the screen shows them: a run starts
// when the game does, ends at the crash (or when it is stopped at its time limit), and is done
// once its end has played out and the hold screen is back, with the bank and the save updated.
// Meanwhile it notes the stages the run passes through, one for each stage change.
class RunTracker {
public:
    explicit RunTracker(Game& game);

    // After every frame. The finished run's result, once it is done.
    struct Result {
        double seconds;
        int score;
        int cash;
        int banked;  // what the end of the run added to the bank
        int spaceMansDelivered;
        nlohmann::ordered_json stages;
        const char* stop;  // "crash" or "time"
    };
    std::optional<Result> Update();
    // The run is being stopped at its time limit.
    void StopAsked() { stopAsked_ = true; }

    bool Flying() const { return flying_; }
    // The run has ended and its end is still playing out.
    bool Ending() const { return ending_; }
    // Game time since the last run ended, or since the start when none has.
    double SinceRun() const;
    // The run under way as it stands, or the last one.
    Result Current() const;
    // What the bank lost between runs (the shop), in all.
    long long Spent() const { return spent_; }

private:
    void NoteStage();

    Game& game_;
    bool flying_ = false;
    bool ending_ = false;
    bool stopAsked_ = false;
    double start_ = 0.0;
    double end_ = 0.0;
    int bankAtStart_ = 0;
    int bankAtEnd_ = 0;
    long long spent_ = 0;
    Result last_{};
    int notedChanges_ = 0;
};
