#include "sim/HeadlessRunner.hpp"

#include <memory>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "game/content/Game.hpp"
#include "game/core/GameInfo.hpp"
#include "game/core/GameMngr.hpp"
#include "game/core/PlayerInfo.hpp"
#include "game/level/Asters.hpp"
#include "game/level/Battle.hpp"
#include "game/level/Space.hpp"
#include "game/level/Tutorial.hpp"
#include "game/level/Warp.hpp"
#include "game/world/DestroyManager.hpp"
#include "platform/core/ScriptedInput.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/SettableClock.hpp"
#include "platform/save/SaveStore.hpp"
#include "platform/save/ScratchFolder.hpp"
#include "platform/ui/Button.hpp"
#include "sim/BotPlayer.hpp"
#include "sim/ObjectPath.hpp"
#include "sim/PoolWatch.hpp"
#include "sim/ReplayReader.hpp"
#include "sim/ReplayWriter.hpp"
#include "sim/RunTracker.hpp"
#include "sim/SessionSummary.hpp"

namespace {
// Headless runs keep to one date, so that nothing in them depends on the day they are played.
const DateTime kSessionDate{2026, 1, 1, 12, 0, 0};
// The end of a run takes a few seconds (the offer, the load screen); far longer means the
// session is stuck.
constexpr double kLongestBreak = 120.0;

// The input of the next frame, as the session decided or recorded it.
class FrameInput final : public InputSource {
public:
    void Set(const InputSnapshot& snapshot) { snapshot_ = snapshot; }
    InputSnapshot Poll() override { return snapshot_; }

private:
    InputSnapshot snapshot_;
};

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

// Takes an action between two frames; the recording's own actions may be wrong.
void Apply(Game& game, RunTracker& runs, const SessionAction& action) {
    if (action.kind == SessionAction::Kind::Stop) {
        if (!game.Manager().generateStarted) return;
        runs.StopAsked();
        game.Manager().StopGame();
        return;
    }
    GameObject* target = ObjectPath::Find(game.scene(), action.path);
    Button* button = target ? target->GetComponent<Button>() : nullptr;
    if (!button) throw ReplayFormat::Error("a click on " + action.path + ", where there is no button");
    button->Click();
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

std::string HeadlessRunner::Run() {
    std::string lines;
    Run([&lines](const std::string& line) { lines += (lines.empty() ? "" : "\n") + line; });
    return lines;
}

void HeadlessRunner::Run(const std::function<void(const std::string&)>& emit) {
    std::optional<ReplayFormat::Recording> replay;
    if (!options_.replay.empty()) replay = ReplayReader::Load(options_.replay);
    const ReplayFormat::Header header =
        replay ? replay->header
               : ReplayFormat::Header{options_.seed, options_.runs, options_.seconds, kFrameDelta, ScreenSize{}};
    const bool session = header.runs > 0;

    ScratchFolder scratch;
    const bool fresh = options_.saveDir.empty() || replay || !options_.record.empty();
    Device device;
    device.SetClock(std::make_unique<SettableClock>(kSessionDate));
    SaveStore store(fresh ? scratch.Path() : options_.saveDir);
    // Every session starts as a program start does: records at their defaults, then the save.
    GameInfo = GameInfoRecord{};
    PlayerInfo = PlayerInfoRecord{};
    Game game({device, store}, header.seed);
    Scene& scene = game.scene();
    scene.SetScreen(header.screen);
    auto source = std::make_unique<FrameInput>();
    FrameInput& frameInput = *source;
    scene.SetInputSource(std::move(source));
    ScriptedInput finger;
    std::optional<BotPlayer> bot;
    if (!replay)
        bot.emplace(
            game, finger,
            BotPlayer::Options{options_.steer, options_.autopilot, options_.shop, session ? header.seconds : 0.0});
    std::optional<ReplayWriter> writer;
    if (!options_.record.empty()) writer.emplace(options_.record, header);
    PoolWatch pools;
    WatchPools(pools, game.Level());
    RunTracker runs(game);

    std::uint64_t frame = 0;
    std::size_t nextAction = 0;
    std::size_t repeat = 0;          // the recording's input being played
    std::uint64_t repeatPlayed = 0;  // frames of it played so far
    // One frame: the player's action and input (the bot's, or the recording's), then the tick.
    auto step = [&] {
        InputSnapshot snapshot;
        if (replay) {
            while (nextAction < replay->actions.size() && replay->actions[nextAction].frame == frame)
                Apply(game, runs, replay->actions[nextAction++].action);
            if (repeat >= replay->input.size())
                throw ReplayFormat::Error("the recording " + options_.replay.string() +
                                          " ends before the session does");
            snapshot = replay->input[repeat].snapshot;
            if (++repeatPlayed == replay->input[repeat].count) {
                ++repeat;
                repeatPlayed = 0;
            }
        } else {
            if (const std::optional<SessionAction> action = bot->Decide()) {
                if (writer) writer->Action(*action);
                Apply(game, runs, *action);
            }
            snapshot = finger.Poll();
        }
        if (writer) writer->Frame(snapshot);
        frameInput.Set(snapshot);
        scene.Tick(header.delta);
        ++frame;
        pools.Update();
        return runs.Update();
    };

    step();                                                               // every component has started
    pools.Add("explosions", *DestroyManager::instance->particlesHolder);  // made in the first frame

    SessionSummary summary;
    int done = 0;
    std::optional<RunTracker::Result> single;
    // A session plays its runs; a single run stops when its time is up, or once its end has
    // played out after a crash.
    auto more = [&] {
        if (session) return done < header.runs;
        return !single && (scene.Time().time + 1e-9 < header.seconds || runs.Ending());
    };
    while (more()) {
        if (const std::optional<RunTracker::Result> result = step()) {
            if (!session) {
                single = result;
                break;
            }
            ++done;
            summary.Add(result->seconds, result->score, result->banked, result->stages);
            emit(RunLine(done, header.seed, *result).dump());
        }
        if (!runs.Flying() && runs.SinceRun() > kLongestBreak)
            throw std::runtime_error("the session is stuck between runs at " + std::to_string(scene.Time().time) +
                                     " s");
    }
    if (replay && frame != replay->frames)
        throw ReplayFormat::Error("the recording " + options_.replay.string() + " goes on after the session ends");
    if (writer) writer->Finish();

    if (session) {
        summary.Spend(static_cast<int>(runs.Spent()));
        emit(summary.Line(PlayerInfo.totalMoney).dump());
        return;
    }
    emit(SingleLine(header.seed, scene.Time(), single ? *single : runs.Current(), pools).dump());
}
