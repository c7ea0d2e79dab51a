/*
 * Compares the game's state after each frame with two flags, flying and ending, to find where a
 * run starts, stops and is fully over, and returns a result at that last point. The result is
 * built up in last_: stages while flying, the other figures when flying stops, and the final
 * banked amount when the hold button is back.
 */
#include "sim/RunTracker.hpp"

#include "game/content/Game.hpp"
#include "game/core/GameInfo.hpp"
#include "game/core/GameMngr.hpp"
#include "game/core/PlayerInfo.hpp"
#include "game/level/Stage.hpp"

RunTracker::RunTracker(Game& game)
    : game_(game), bankAtStart_(PlayerInfo.totalMoney), bankAtEnd_(PlayerInfo.totalMoney) {
    last_.stages = nlohmann::ordered_json::array();
    last_.stop = "time";
}

std::optional<RunTracker::Result> RunTracker::Update() {
    const double now = game_.scene().Time().time;
    const bool started = game_.Manager().generateStarted;
    if (!flying_ && started) {
        flying_ = true;
        stopAsked_ = false;
        start_ = now;
        // A bank of 500 after the last run and 380 now adds 120; the first run is measured from
        // the bank at construction.
        spent_ += bankAtEnd_ - PlayerInfo.totalMoney;
        bankAtStart_ = PlayerInfo.totalMoney;
        last_.stages = nlohmann::ordered_json::array();
    } else if (flying_ && !started) {
        // Taken while flying_ is still true, since Current() would otherwise hand back the old
        // last_.
        last_ = Current();
        last_.stop = stopAsked_ ? "time" : "crash";
        flying_ = false;
        ending_ = true;
        end_ = now;
    } else if (ending_ && game_.HoldButton().ActiveInHierarchy()) {
        ending_ = false;
        // SinceRun() starts again here, so the time the ending took is not part of the break that
        // follows.
        end_ = now;
        bankAtEnd_ = PlayerInfo.totalMoney;
        last_.banked = bankAtEnd_ - bankAtStart_;
        return last_;
    }
    if (flying_) NoteStage();
    return std::nullopt;
}

void RunTracker::NoteStage() {
    const LevelGeneration& lg = game_.Level();
    // The first stage, then the one each stage change makes current: the stage that just
    // ended, when it is drawn again, as well.
    if (!last_.stages.empty() && lg.stageChanges == notedChanges_) return;
    // The list is emptied at each start, so the first stage is noted whatever count the run before
    // left here.
    notedChanges_ = lg.stageChanges;
    last_.stages.push_back(lg.curStage->Name());
}

double RunTracker::SinceRun() const { return game_.scene().Time().time - end_; }

RunTracker::Result RunTracker::Current() const {
    if (!flying_) return last_;
    Result now = last_;
    now.seconds = game_.scene().Time().time - start_;
    now.score = GameInfo.curScore;
    now.cash = GameInfo.curMoney;
    now.banked = PlayerInfo.totalMoney - bankAtStart_;
    now.spaceMansDelivered = GameInfo.spaceMansPerRun;
    now.stop = "time";
    return now;
}
