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
#include "platform/ui/Button.hpp"
#include "sim/BotPlayer.hpp"
#include "sim/ObjectPath.hpp"
#include "sim/PoolWatch.hpp"
#include "sim/ReplayReader.hpp"
#include "sim/ReplayWriter.hpp"
#include "sim/ScratchFolder.hpp"
#include "sim/SessionSummary.hpp"

namespace {
// Headless runs keep to one date, so that nothing in them depends on the day they are played.
const DateTime kSessionDate{2026, 1, 1, 12, 0, 0};
// The end of a run takes a few seconds (the offer, the load screen); far longer means the
// session is stuck.
constexpr double kLongestBreak = 120.0;

const char* StageName(const LevelGeneration& lg, const LevelGeneration::Stage* stage) {
    if (stage == lg.spaceLogick.get()) return "Space";
    if (stage == lg.astersLogick.get()) return "Asters";
    if (stage == lg.warpLogick.get()) return "Warp";
    if (stage == lg.battleLogick.get()) return "Battle";
    if (stage == lg.tutorialLogick.get()) return "Tutorial";
    return "none";
}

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
        replay ? replay->header : ReplayFormat::Header{options_.seed, options_.runs, options_.seconds, kFrameDelta, ScreenSize{}};
    const bool session = header.runs > 0;

    ScratchFolder scratch;
    const bool fresh = options_.saveDir.empty() || replay || !options_.record.empty();
    const std::filesystem::path saveDir = fresh ? scratch.Path() : options_.saveDir;
    Device device;
    device.SetClock(std::make_unique<SettableClock>(kSessionDate));
    SaveStore store(saveDir);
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
        bot.emplace(game, finger,
                    BotPlayer::Options{options_.steer, options_.autopilot, options_.shop, session ? header.seconds : 0.0});
    std::optional<ReplayWriter> writer;
    if (!options_.record.empty()) writer.emplace(options_.record, header);

    LevelGeneration& lg = game.Level();
    GameMngr& gm = game.Manager();
    PoolWatch pools;
    WatchPools(pools, lg);

    bool stopAsked = false;
    auto apply = [&](const SessionAction& action) {
        if (action.kind == SessionAction::Kind::Stop) {
            if (gm.generateStarted) {
                stopAsked = true;
                gm.StopGame();
            }
            return;
        }
        GameObject* target = ObjectPath::Find(scene, action.path);
        Button* button = target ? target->GetComponent<Button>() : nullptr;
        if (!button) throw ReplayFormat::Error("a click on " + action.path + ", where there is no button");
        button->Click();
    };

    std::uint64_t frame = 0;
    std::size_t nextAction = 0;
    nlohmann::ordered_json stages = nlohmann::json::array();
    const LevelGeneration::Stage* shown = nullptr;
    auto step = [&] {
        InputSnapshot snapshot;
        if (replay) {
            while (nextAction < replay->actions.size() && replay->actions[nextAction].frame == frame)
                apply(replay->actions[nextAction++].action);
            if (frame >= replay->frames.size())
                throw ReplayFormat::Error("the recording " + options_.replay.string() + " ends before the session does");
            snapshot = replay->frames[frame];
        } else {
            if (const std::optional<SessionAction> action = bot->Decide()) {
                if (writer) writer->Action(*action);
                apply(*action);
            }
            snapshot = finger.Poll();
        }
        if (writer) writer->Frame(snapshot);
        frameInput.Set(snapshot);
        scene.Tick(header.delta);
        ++frame;
        pools.Update();
        if (gm.generateStarted && lg.curStage != shown) {
            shown = lg.curStage;
            stages.push_back(StageName(lg, shown));
        }
    };

    step();                                                              // every component has started
    pools.Add("explosions", *DestroyManager::instance->particlesHolder);  // made in the first frame

    SessionSummary summary;
    bool flying = false, ended = false;
    int runsDone = 0;
    double runStart = 0.0, runEnd = 0.0, breakStart = scene.Time().time;
    int score = 0, cash = 0, delivered = 0, bankAtStart = PlayerInfo.totalMoney, bankAtEnd = PlayerInfo.totalMoney;
    std::string stop = "time";
    while (session ? runsDone < header.runs : scene.Time().time + 1e-9 < header.seconds || ended) {
        step();
        const double now = scene.Time().time;
        if (!flying && gm.generateStarted) {
            flying = true;
            stopAsked = false;
            runStart = now;
            summary.Spend(bankAtEnd - PlayerInfo.totalMoney);
            bankAtStart = PlayerInfo.totalMoney;
            if (session) {
                stages = nlohmann::json::array();
                shown = lg.curStage;
                stages.push_back(StageName(lg, shown));
            }
        } else if (flying && !gm.generateStarted) {
            flying = false;
            ended = true;
            runEnd = now;
            breakStart = now;
            score = GameInfo.curScore;
            cash = GameInfo.curMoney;
            delivered = GameInfo.spaceMansPerRun;
            stop = stopAsked ? "time" : "crash";
        } else if (ended && game.HoldButton().ActiveInHierarchy()) {
            ended = false;
            breakStart = now;
            bankAtEnd = PlayerInfo.totalMoney;
            if (!session) break;
            ++runsDone;
            nlohmann::ordered_json line;
            line["run"] = runsDone;
            line["seed"] = header.seed;
            line["seconds"] = runEnd - runStart;
            line["score"] = score;
            line["cash"] = cash;
            line["banked"] = bankAtEnd - bankAtStart;
            line["spaceMansDelivered"] = delivered;
            line["record"] = PlayerInfo.curRecord;
            line["stages"] = stages;
            line["stop"] = stop;
            summary.Add(runEnd - runStart, score, bankAtEnd - bankAtStart, stages);
            emit(line.dump());
        }
        if (!flying && now - breakStart > kLongestBreak)
            throw std::runtime_error("the session is stuck between runs at " + std::to_string(now) + " s");
    }
    if (replay && frame != replay->frames.size())
        throw ReplayFormat::Error("the recording " + options_.replay.string() + " goes on after the session ends");
    if (writer) writer->Finish();

    if (session) {
        emit(summary.Line(PlayerInfo.totalMoney).dump());
        return;
    }
    // A single run still under way when the time is up is reported as it stands.
    if (flying) {
        score = GameInfo.curScore;
        cash = GameInfo.curMoney;
        delivered = GameInfo.spaceMansPerRun;
    }
    nlohmann::ordered_json line;
    line["seed"] = header.seed;
    line["seconds"] = scene.Time().time;
    line["frames"] = scene.Time().frameCount;
    line["score"] = score;
    line["cash"] = cash;
    line["banked"] = PlayerInfo.totalMoney - bankAtStart;
    line["spaceMansDelivered"] = delivered;
    line["record"] = PlayerInfo.curRecord;
    line["stages"] = stages;
    nlohmann::ordered_json spawned = nlohmann::json::object();
    for (const PoolWatch::Pool& pool : pools.Pools()) spawned[pool.name] = pool.count;
    line["spawned"] = spawned;
    line["stop"] = flying ? "time" : stop;
    emit(line.dump());
}
