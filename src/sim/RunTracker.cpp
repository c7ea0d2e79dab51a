#include "sim/RunTracker.hpp"

#include "game/content/Game.hpp"
#include "game/core/GameInfo.hpp"
#include "game/core/GameMngr.hpp"
#include "game/core/PlayerInfo.hpp"
#include "game/level/Asters.hpp"
#include "game/level/Battle.hpp"
#include "game/level/Space.hpp"
#include "game/level/Tutorial.hpp"
#include "game/level/Warp.hpp"

namespace {
const char* StageName(const LevelGeneration& lg, const LevelGeneration::Stage* stage) {
    if (stage == lg.spaceLogick.get()) return "Space";
    if (stage == lg.astersLogick.get()) return "Asters";
    if (stage == lg.warpLogick.get()) return "Warp";
    if (stage == lg.battleLogick.get()) return "Battle";
    if (stage == lg.tutorialLogick.get()) return "Tutorial";
    return "none";
}
}  // namespace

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
        spent_ += bankAtEnd_ - PlayerInfo.totalMoney;
        bankAtStart_ = PlayerInfo.totalMoney;
        last_.stages = nlohmann::ordered_json::array();
        shownStage_ = nullptr;
    } else if (flying_ && !started) {
        last_ = Current();
        last_.stop = stopAsked_ ? "time" : "crash";
        flying_ = false;
        ending_ = true;
        end_ = now;
    } else if (ending_ && game_.HoldButton().ActiveInHierarchy()) {
        ending_ = false;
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
    if (lg.curStage == shownStage_) return;
    shownStage_ = lg.curStage;
    last_.stages.push_back(StageName(lg, lg.curStage));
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
