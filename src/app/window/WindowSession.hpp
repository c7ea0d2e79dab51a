#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/input/ButtonDispatch.hpp"
#include "platform/core/ScriptedInput.hpp"
#include "sim/BotPlayer.hpp"
#include "sim/ReplayPlayback.hpp"
#include "sim/Session.hpp"

class Button;
class Game;
struct InputSnapshot;

// The session in the window, one window frame at a time, with whoever is at the controls: the
// person at the window (a tap on a button goes through ButtonDispatch, as a finger's would); the
// bot, in a demo, until the person clicks or presses a key (the bot's run ends there and the ship
// is theirs at the hold screen that follows); or a recording, at 1, 2 or 4 times its own pace.
// Whoever plays, the session can be recorded, frame lengths and all, and replays to the same lines.
class WindowSession {
public:
    struct Options {
        bool autopilot = false;
        double demoHoldWait = 0.0;  // seconds the demo's bot looks at the hold screen before a run
        std::optional<ReplayFormat::Recording> replay;
        std::string replaySource;  // the recording's name in errors
        std::filesystem::path record;
        Session::Emit emit;  // the session's JSON lines; none: not given out
        // Called once, as the demo's bot gives the ship to the person: the demo played on a
        // progress of its own, and the person's is due.
        std::function<void()> handOver;
    };

    // `header`: the recording's when there is one to play.
    WindowSession(Game& game, const ReplayFormat::Header& header, Options options);

    // `seconds` of the window's time have passed and the person did `person` meanwhile: plays a
    // frame that long, or the recording's frames that fall due in it. True when the scene drew a
    // new picture meanwhile (when `draw`); otherwise the front end draws the scene as it stands.
    // Throws ReplayFormat::Error when the recording does not fit the game.
    bool Play(double seconds, const InputSnapshot& person, bool draw = true);
    // The person's button under the finger, for its look: see ButtonDispatch::Held.
    const Button* HeldButton() const { return buttons_.Held(); }
    // Whether the scene draws the frame it plays now: the front end's draw hook asks.
    bool Drawing() const { return drawing_; }
    // How long the next frame of a window with a fixed step of `step` lasts: the recording's own.
    float NextDelta(float step) const;

    // The person asks for the ship with a key the game does not take.
    void TakeOver() { takeOver_ = true; }
    // The recording's pace: 1, 2 or 4 times its own.
    void SetSpeed(int times) { speed_ = times; }
    // The recording has played out.
    bool Ended() const { return playback_ && session_.Over(*playback_); }
    // What the window shows over the game in the player's language, or nothing (empty): a demo
    // or a replay, and its speed. Valid until the next call.
    std::string_view Banner() const;
    // Completes the recording and gives out the closing line, once; a replay does so as it ends.
    void Finish();

private:
    bool PlayRecording(double seconds);

    Game& game_;
    Session session_;
    ButtonDispatch buttons_;
    ScriptedInput finger_;
    std::optional<BotPlayer> bot_;
    std::optional<ReplayPlayback> playback_;
    bool drawing_ = true;
    bool takeOver_ = false;
    int speed_ = 1;
    double owed_ = 0.0;  // window time not yet played by the recording, at its pace
    bool finished_ = false;
    std::function<void()> handOver_;
    mutable std::string banner_;
};
