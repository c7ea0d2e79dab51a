/*
 * Runs the three timed power-ups with one shared coroutine, Bonus, and a constant PowerUp row for
 * each kind. A pickup disables its obstacle, stops the running task of that kind and starts a new
 * one, so time restarts instead of adding up. The flags in GameInfo tell the rest of the game what
 * is on, while the CorRun fields tell StopBonus whether there is a task to stop. The ship model
 * must be set in steering_.taxi, and powerUpDuration must be wired, before the first pickup.
 */
#include "game/player/ShipPowerUps.hpp"

#include <cassert>

#include "game/core/GameEvents.hpp"
#include "game/core/GameInfo.hpp"
#include "game/player/ModelControls.hpp"
#include "game/player/ShipSteering.hpp"
#include "game/world/Obstacle.hpp"
#include "platform/scene/Component.hpp"

// Holds pointers to members, not values, so one row serves whichever object it is applied to: this
// for running and cor, GameInfo for on, the ship model for show.
struct ShipPowerUps::PowerUp {
    bool ShipPowerUps::*running;
    TaskHandle ShipPowerUps::*cor;
    bool GameInfoRecord::*on;
    int track;
    void (ModelControls::*show)(bool, float);
    bool doublesVisibleMult;
};

const ShipPowerUps::PowerUp ShipPowerUps::kShield{.running = &ShipPowerUps::shieldBonusCorRun,
                                                  .cor = &ShipPowerUps::shieldBonusCor,
                                                  .on = &GameInfoRecord::shieldOn,
                                                  .track = 0,
                                                  .show = &ModelControls::SetShield,
                                                  .doublesVisibleMult = false};
const ShipPowerUps::PowerUp ShipPowerUps::kMagnet{.running = &ShipPowerUps::magnetBonusCorRun,
                                                  .cor = &ShipPowerUps::magnetBonusCor,
                                                  .on = &GameInfoRecord::magnetOn,
                                                  .track = 1,
                                                  .show = &ModelControls::SetMagnet,
                                                  .doublesVisibleMult = false};
const ShipPowerUps::PowerUp ShipPowerUps::kScoreMult{.running = &ShipPowerUps::scoreMultBonusCorRun,
                                                     .cor = &ShipPowerUps::scoreMultBonusCor,
                                                     .on = &GameInfoRecord::scoreMultOn,
                                                     .track = 2,
                                                     .show = &ModelControls::SetScoreMult,
                                                     .doublesVisibleMult = true};

namespace {
// Switching a power-up off takes no duration; this one is ignored.
constexpr float kOffDuration = 10.0f;
}  // namespace

void ShipPowerUps::ShieldHit(Obstacle& obst) {
    obst.Disable(0);
    // The old task has to go before its handle is overwritten; left running, it would switch the
    // new shield off at the old time.
    StopBonus(kShield);
    shieldBonusCor = ship_.StartTask(ShieldBonus());
}

void ShipPowerUps::MagnetHit(Obstacle& obst) {
    obst.Disable(0);
    StopBonus(kMagnet);
    magnetBonusCor = ship_.StartTask(MagnetBonus());
}

// Over two quick pickups the shown multiplier goes from 1 to 2, back to 1, then to 2 again, never
// to 4.
void ShipPowerUps::ScoreMultHit(Obstacle& obst) {
    obst.Disable(0);
    // The restarted task doubles the shown multiplier again: take back the doubling of the old one.
    if (StopBonus(kScoreMult)) GameInfo.curVisibleMult /= 2;
    scoreMultBonusCor = ship_.StartTask(ScoreMultBonus());
}

// Leaves curVisibleMult as it is; ShipContacts::StartEarning sets it back to 1 for a run.
void ShipPowerUps::StopPowerUps() {
    for (const PowerUp* kind : {&kShield, &kMagnet, &kScoreMult}) {
        StopBonus(*kind);
        // A task stopped during its wait does not reach its closing lines, so both flags are
        // lowered here.
        this->*kind->running = false;
        GameInfo.*kind->on = false;
    }
}

Task ShipPowerUps::ShieldBonus() { return Bonus(kShield); }

Task ShipPowerUps::MagnetBonus() { return Bonus(kMagnet); }

Task ShipPowerUps::ScoreMultBonus() { return Bonus(kScoreMult); }

// The reference is used again after the wait, so the row must outlive the task; the static rows
// do, a temporary would not.
Task ShipPowerUps::Bonus(const PowerUp& kind) {
    this->*kind.running = true;
    // Raised before the event below, which sends scoreMultOn along with the multiplier.
    GameInfo.*kind.on = true;
    if (kind.doublesVisibleMult) {
        GameInfo.curVisibleMult *= 2;
        if (events_) events_->visibleMultChanged.Send(GameInfo.curVisibleMult, GameInfo.scoreMultOn);
    }
    assert(powerUpDuration && "the ship reads its power-ups' durations through powerUpDuration");
    // Read once per pickup, so a change to the duration affects the next start, not the one in
    // progress.
    const float dur = powerUpDuration(kind.track);
    (steering_.taxi->*kind.show)(true, dur);
    co_await WaitSeconds{dur};
    (steering_.taxi->*kind.show)(false, kOffDuration);
    // Lowered before the event, so listeners get the halved multiplier together with a flag that
    // is already off.
    GameInfo.*kind.on = false;
    if (kind.doublesVisibleMult) {
        GameInfo.curVisibleMult /= 2;
        if (events_) events_->visibleMultChanged.Send(GameInfo.curVisibleMult, GameInfo.scoreMultOn);
    }
    this->*kind.running = false;
}

// Leaves the running field untouched: a restarted Bonus raises it again, and StopPowerUps clears
// it. The visual goes off even when no task ran.
bool ShipPowerUps::StopBonus(const PowerUp& kind) {
    const bool running = this->*kind.running;
    if (running) ship_.StopTask(this->*kind.cor);
    (steering_.taxi->*kind.show)(false, kOffDuration);
    return running;
}
