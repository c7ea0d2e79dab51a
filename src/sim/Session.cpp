/*
 * Drives the game one frame at a time and reports on it. The three ways to step come down to one:
 * actions are carried out first, then the input is recorded and handed to the scene, the scene
 * ticks, and the pools and runs are looked at. A finished run becomes a line at once in a session
 * of runs, or is kept for the closing line in a single one. Finish() belongs after the last step,
 * once Over() holds.
 */
#include "sim/Session.hpp"

#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "game/content/Game.hpp"
#include "game/core/GameMngr.hpp"
#include "game/core/PlayerInfo.hpp"
#include "game/level/Asters.hpp"
#include "game/level/Battle.hpp"
#include "game/level/Space.hpp"
#include "game/level/Warp.hpp"
#include "game/world/DestroyManager.hpp"
#include "platform/core/InputSource.hpp"
#include "platform/core/ScriptedInput.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/SettableClock.hpp"
#include "platform/ui/Button.hpp"
#include "sim/BotPlayer.hpp"
#include "sim/ObjectPath.hpp"
#include "sim/ReplayPlayback.hpp"

namespace {
const DateTime kSessionDate{2026, 1, 1, 12, 0, 0};
// The end of a run takes a few seconds (the offer, the load screen); far longer means the
// bot is stuck.
constexpr double kLongestBreak = 120.0;

// The names become the keys of "spawned" in a single run's line. The level must be built by now,
// since each holder is dereferenced.
void WatchPools(PoolWatch& pools, LevelGeneration& lg) {
    pools.Add("obstacles", *lg.spaceLogick->holder);
    pools.Add("spaceMen", *lg.manHolder);
    pools.Add("stations", *lg.stationsHolder);
    pools.Add("shields", *lg.shieldsHolder);
    pools.Add("magnets", *lg.magnetHolder);
    pools.Add("scoreMults", *lg.scoreMultHolder);
    pools.Add("backgrounds", *lg.spaceLogick->backgroundsHolder);
    pools.Add("asteroids", *lg.astersLogick->obstaclesHolder);
    pools.Add("warpShots", *lg.warpLogick->obstaclesHolder);
    pools.Add("battleStatics", *lg.battleLogick->staticObstaclesHolder);
    pools.Add("battleMovables", *lg.battleLogick->movableObstaclesHolder);
}

// What a run earned and reached, in the order both kinds of line give it.
void AddResult(nlohmann::ordered_json& line, const RunTracker::Result& result) {
    line["score"] = result.score;
    line["cash"] = result.cash;
    line["banked"] = result.banked;
    line["spaceMansDelivered"] = result.spaceMansDelivered;
    line["record"] = PlayerInfo.curRecord;
    line["stages"] = result.stages;
}

nlohmann::ordered_json RunLine(int run, std::uint64_t seed, const RunTracker::Result& result) {
    nlohmann::ordered_json line;
    line["run"] = run;
    line["seed"] = seed;
    line["seconds"] = result.seconds;
    AddResult(line, result);
    line["stop"] = result.stop;
    return line;
}

// The line of a single run: the time is the whole call's, and what each pool sent out is added.
nlohmann::ordered_json SingleLine(std::uint64_t seed, const GameTime& time, const RunTracker::Result& result,
                                  const PoolWatch& pools) {
    nlohmann::ordered_json line;
    line["seed"] = seed;
    line["seconds"] = time.time;
    line["frames"] = time.frameCount;
    AddResult(line, result);
    nlohmann::ordered_json spawned = nlohmann::json::object();
    for (const PoolWatch::Pool& pool : pools.Pools()) spawned[pool.name] = pool.count;
    line["spawned"] = spawned;
    line["stop"] = result.stop;
    return line;
}
}  // namespace

// The input of the next frame, as the session was given it.
class Session::FrameInput final : public InputSource {
public:
    void Set(const InputSnapshot& snapshot) { snapshot_ = snapshot; }
    // Gives the same snapshot until the next Set, however often it is polled.
    InputSnapshot Poll() override { return snapshot_; }

private:
    InputSnapshot snapshot_;
};

void Session::KeepToOneDate(Device& device) { device.SetClock(std::make_unique<SettableClock>(kSessionDate)); }

Session::Session(Game& game, const ReplayFormat::Header& header, const std::filesystem::path& record, Emit emit)
    : game_(game), header_(header), emit_(std::move(emit)), runs_(game) {
    auto input = std::make_unique<FrameInput>();
    // The scene takes ownership on the next line, so the plain pointer is kept before the move; it
    // is good only while the scene holds this source.
    input_ = input.get();
    game_.scene().SetInputSource(std::move(input));
    WatchPools(pools_, game_.Level());
    if (!record.empty()) writer_.emplace(record, header_);
}

void Session::Act(const SessionAction& action) {
    // Written first, so the recording has the action even when it does nothing, such as a stop
    // with no run under way.
    if (writer_) writer_->Action(action);
    if (action.kind == SessionAction::Kind::Stop) {
        if (!game_.Manager().generateStarted) return;
        // Without this the tracker would report the stopped run as a "crash".
        runs_.StopAsked();
        game_.Manager().StopGame();
        return;
    }
    GameObject* target = ObjectPath::Find(game_.scene(), action.path);
    Button* button = target ? target->GetComponent<Button>() : nullptr;
    if (!button) throw ReplayFormat::Error("a click on " + action.path + ", where there is no button");
    button->Click();
}

void Session::Step(const InputSnapshot& input, float delta) {
    if (writer_) writer_->Frame(input, delta);
    input_->Set(input);
    Scene& scene = game_.scene();
    scene.Tick(delta);
    // The explosions' pool is made in the first frame.
    if (scene.Time().frameCount == 1) pools_.Add("explosions", *DestroyManager::instance->particlesHolder);
    pools_.Update();
    if (const std::optional<RunTracker::Result> result = runs_.Update()) {
        if (header_.runs > 0 || header_.open) {
            // Raised before the line is made, so the first run is number 1, and raised even when
            // nothing is emitted.
            ++done_;
            summary_.Add(result->seconds, result->score, result->banked, result->stages);
            if (emit_) emit_(RunLine(done_, header_.seed, *result).dump());
        } else {
            single_ = result;
        }
    }
    // This is game time, counted from the start when no run has ended yet, so a session whose
    // first run does not begin within 120 seconds fails as well.
    if (!header_.open && !runs_.Flying() && runs_.SinceRun() > kLongestBreak)
        throw std::runtime_error("the session is stuck between runs at " + std::to_string(scene.Time().time) + " s");
}

void Session::Step(BotPlayer& bot, ScriptedInput& finger, float delta) {
    // The bot decides first, so that what it does with the finger is in the snapshot polled for
    // this same frame.
    if (const std::optional<SessionAction> action = bot.Decide()) Act(*action);
    Step(finger.Poll(), delta);
}

void Session::Step(ReplayPlayback& playback) {
    const ReplayPlayback::Frame frame = playback.Next([this](const SessionAction& action) { Act(action); });
    Step(frame.input, frame.delta);
}

bool Session::Over() const {
    if (header_.open || game_.scene().Time().frameCount == 0) return false;
    if (header_.runs > 0) return done_ >= header_.runs;
    // The tiny margin absorbs rounding in the summed frame times: a limit of 60 is met at
    // 59.9999999995. A run that crashed just before the limit is let play out, so that its result
    // has the final banked amount.
    return single_ || (game_.scene().Time().time + 1e-9 >= header_.seconds && !runs_.Ending());
}

bool Session::Over(const ReplayPlayback& playback) const { return header_.open ? playback.Done() : Over(); }

void Session::Finish() {
    if (writer_) writer_->Finish();
    if (!emit_) return;
    if (header_.runs > 0 || header_.open) {
        // The tracker's figure is already a total over the session, so it is handed over once,
        // here; adding it after each run would count earlier spending again.
        summary_.Spend(static_cast<int>(runs_.Spent()));
        emit_(summary_.Line(PlayerInfo.totalMoney).dump());
        return;
    }
    // A run still flying at the time limit has no finished result, so its figures are taken as
    // they stand.
    emit_(SingleLine(header_.seed, game_.scene().Time(), single_ ? *single_ : runs_.Current(), pools_).dump());
}
