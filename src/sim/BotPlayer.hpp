#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "sim/Autopilot.hpp"
#include "sim/SessionAction.hpp"

class Button;
class Game;
class ScriptedInput;

// The player of a headless session or of the window's demo, deciding before every frame. On the
// hold screen (after a wait, if asked) it may visit the shop after a run (one tap a frame: the shop
// button, the cheapest upgrade it can pay for until it can pay for none, the back button) and then
// presses the hold button. In a run it lets go, holds the pointer at one point, or lets the
// autopilot fly; a run that reaches the time limit is ended. After a crash it lets go and declines
// the double-cash offer.
class BotPlayer {
public:
    struct Options {
        std::optional<glm::vec2> steer;  // in fractions of the screen
        bool autopilot = false;
        bool shop = false;
        double runSeconds = 0.0;      // 0: no limit
        double holdScreenWait = 0.0;  // seconds on the hold screen before the press, to look at it
        bool daily = false;           // each run is the daily lane's, started by the Daily button
    };

    BotPlayer(Game& game, ScriptedInput& input, const Options& options);

    // Sets the pointer for the next frame; the action to take before it, if any.
    std::optional<SessionAction> Decide();

private:
    std::optional<SessionAction> OnHoldScreen();
    std::optional<SessionAction> Shop();
    Button* CheapestUpgrade() const;
    static SessionAction Click(const Button& button);

    Game& game_;
    ScriptedInput& input_;
    Options options_;
    std::optional<Autopilot> pilot_;
    bool flying_ = false;
    bool onHold_ = false;
    double holdSince_ = 0.0;
    double runStart_ = 0.0;
    bool stopSent_ = false;
    int runsFlown_ = 0;
    enum class ShopStep { Closed, Open, Done } shopStep_ = ShopStep::Closed;
};
