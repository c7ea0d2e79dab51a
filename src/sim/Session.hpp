#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "sim/PoolWatch.hpp"
#include "sim/ReplayFormat.hpp"
#include "sim/ReplayWriter.hpp"
#include "sim/RunTracker.hpp"
#include "sim/SessionSummary.hpp"

class BotPlayer;
class Device;
class Game;
class ReplayPlayback;
class ScriptedInput;
struct InputSnapshot;

// A game played frame by frame as a player plays it, through the input snapshot and the on-screen
// buttons, by whoever is at the controls: the bot, a recording, or a person at the window. It
// follows the runs as the screen shows them, writes the recording as it goes and hands out the
// JSON lines: one a run and a closing summary for a session of runs, one line for a single run.
class Session {
public:
    using Emit = std::function<void(const std::string&)>;

    // A recorded session keeps to one date, so that nothing in it depends on the day it is
    // played or played back.
    static void KeepToOneDate(Device& device);

    // `header` says what the session is: a single run (runs 0) with its time limit, K runs each
    // with its own, or an open session (a window's, as many runs as are played). `record`: the
    // file to write it to, or empty. The scene takes its input from the session from now on.
    Session(Game& game, const ReplayFormat::Header& header, const std::filesystem::path& record, Emit emit);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Between two frames: a tap on a button, or the end of a run at its limit. Throws
    // ReplayFormat::Error for a tap where there is no button (a recording's may be wrong).
    void Act(const SessionAction& action);
    // One frame `delta` seconds long with this input. Throws std::runtime_error when a session
    // that is not open has been stuck between two runs for minutes.
    void Step(const InputSnapshot& input, float delta);
    // The bot's frame: it decides, through `finger`, and the frame is played.
    void Step(BotPlayer& bot, ScriptedInput& finger, float delta);
    // The recording's next frame, with its actions before it.
    void Step(ReplayPlayback& playback);

    // It has played what it was to play, after at least the frame in which everything starts:
    // its runs, or its single run to the time limit or to the end of the run after a crash. An
    // open session never is.
    bool Over() const;
    // The same for a recording played back: a window's plays to its last frame.
    bool Over(const ReplayPlayback& playback) const;
    // Completes the recording and emits the closing line; once, at the end.
    void Finish();

    const ReplayFormat::Header& Header() const { return header_; }
    const RunTracker& Runs() const { return runs_; }

private:
    class FrameInput;

    Game& game_;
    ReplayFormat::Header header_;
    Emit emit_;
    FrameInput* input_;  // owned by the scene
    RunTracker runs_;
    PoolWatch pools_;
    std::optional<ReplayWriter> writer_;
    SessionSummary summary_;
    int done_ = 0;
    std::optional<RunTracker::Result> single_;
};
