#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class Game;
class ScriptedInput;

// The way to one screen of the game from a fresh launch, for a picture of it: what a player does
// to open it (presses the hold button, taps the shop button, declines the double-cash offer), or
// the game's own operation that opens it (a crash, the cash of a stage bonus, a watched video's
// reward, the game services' reconnect, a station's fare), and when it has stood long enough to
// be pictured, its fades done. The player's record screens are opened after a few short runs,
// so that they have runs to show.
class PicturedScreen {
public:
    enum class Name {
        Hold,
        Shop,
        Results,
        DoubleCash,
        DailyReward,
        NoVideo,
        Reconnect,
        Pause,
        Settings,
        Leaderboard,
        Achievements,
        Stats,
        Achievement
    };

    // "hold", "shop", "results", "double-cash", "daily-reward", "no-video", "reconnect", "pause",
    // "settings", "leaderboard", "achievements", "stats", "achievement" (an achievement's toast in a run).
    static std::optional<Name> Named(std::string_view text);
    // The names, comma-separated, for messages.
    static std::string Names();

    PicturedScreen(Game& game, Name name) : game_(game), name_(name) {}

    // Before each frame: the next step toward the screen, through `finger` or the game.
    void Step(ScriptedInput& finger);
    // The screen has stood long enough for its picture.
    bool Due() const;
    // The screen has not come in a minute of game time: something is wrong.
    bool GaveUp() const;
    // The front end's pause overlay goes over this picture (a run under way).
    bool Paused() const { return name_ == Name::Pause; }

private:
    // Whether the screen stands now.
    bool Stands() const;
    void OnHoldScreen(ScriptedInput& finger);
    void InRun(double seconds);
    // The record screens: the next run, once the last one is reported, or at last the screen.
    void FlyOrOpen(ScriptedInput& finger);
    bool RecordScreen() const;
    void Press(ScriptedInput& finger);

    Game& game_;
    Name name_;
    bool pressing_ = false;
    bool acted_ = false;  // the one step on the hold screen is taken
    bool paid_ = false;   // the double-cash run has its cash
    bool crashed_ = false;
    std::size_t runsPressed_ = 0;  // runs begun for a record screen
    std::size_t runsEnded_ = 0;
    double runStart_ = -1.0;
    double standsSince_ = -1.0;
};
