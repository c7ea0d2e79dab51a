// The whole game, headless, at the fixed frame delta: one Tick in each stage with the lane filled
// (every parked pool member out on it, again every half second; the ship untouchable, so nothing
// it would pick up leaves the lane), with and without the autopilot flying, with the daily lane's
// ghost beside the ship, and with every pool 4 and 16 times larger. Each row is ten seconds of game time, twenty
// seconds into its stage. Reports µs per frame, the objects and volumes in play in the lane (before each filling and
// after it), heap allocations per frame and game seconds per wall second. Also the first frames
// of a launch, where the music is made.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "AllocationCounter.hpp"
#include "LaneFill.hpp"
#include "game/content/Game.hpp"
#include "game/content/GameSession.hpp"
#include "game/core/GameInfo.hpp"
#include "game/core/GameMngr.hpp"
#include "game/core/PlayerInfo.hpp"
#include "game/level/Asters.hpp"
#include "game/level/Battle.hpp"
#include "game/level/Space.hpp"
#include "game/level/Tutorial.hpp"
#include "game/level/Warp.hpp"
#include "game/player/PlayerControl.hpp"
#include "game/save/DailyRecords.hpp"
#include "game/world/GhostShip.hpp"
#include "platform/audio/SoundMixer.hpp"
#include "platform/audio/SoundOutput.hpp"
#include "platform/core/ScriptedInput.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/SettableClock.hpp"
#include "platform/physics/Volume.hpp"
#include "platform/save/SaveStore.hpp"
#include "platform/save/ScratchFolder.hpp"
#include "platform/ui/ElementRect.hpp"
#include "sim/Autopilot.hpp"
#include "sim/HeadlessRunner.hpp"

namespace {
constexpr float kDelta = 1.0f / 60.0f;
// Into its stage when a row begins: past its start, and short of its end in the time a row takes
// (the asteroid field ends about 40 s in, the tutorial about 220 s in).
constexpr float kIntoStage = 20.0f;
constexpr int kMeasuredFrames = 600;  // ten seconds of game time a row
constexpr int kFillEvery = 30;        // frames: the lane is filled again every half second
enum StageIndex { kTutorial, kSpace, kAsters, kWarp, kBattle };
const char* const kNames[] = {"Tutorial", "Space", "Asters", "Warp", "Battle"};

// A game in the middle of a run in the chosen stage, kIntoStage seconds into it, every pooled
// object out once (its first activation, OnCreate and joining the trigger world, is the warming
// of the pool).
class BusyGame {
public:
    BusyGame(StageIndex stage, int poolScale) {
        device_.SetClock(std::make_unique<SettableClock>(DateTime{2026, 1, 1, 12, 0, 0}));
        store_ = std::make_unique<SaveStore>(folder_.Path());
        if (stage != kTutorial) PlayerInfo.tutorialWas = true;
        launch_.Start(GameServices{device_, *store_, false, poolScale}, 7);
        auto input = std::make_unique<ScriptedInput>();
        input_ = input.get();
        scene().SetInputSource(std::move(input));
        scene().Tick(kDelta);
        input_->SetPointer(true, game().HoldButton().GetComponent<ElementRect>()->ScreenPosition());
        scene().Tick(kDelta);
        std::vector<Volume*> volumes;
        game().Ship().gameObject().GetComponentsInChildren(volumes);
        for (Volume* volume : volumes) volume->SetEnabled(false);
        // Stage changes draw the next stage at random: change until the wanted one comes.
        LevelGeneration& lg = game().Level();
        for (LevelGeneration::Stage* each : lg.stages) each->minNextStage = each->maxNextStage = 1e6f;
        const LevelGeneration::Stage* wanted = stage == kTutorial ? lg.tutorialLogick.get() : lg.stages[stage - 1];
        for (int tries = 0; lg.curStage != wanted && tries < 200; ++tries) {
            game().Manager().NextStage();
            Run(0.5f);
        }
        Run(kIntoStage - 1.0f);
        fill_.emplace(game());
        fill_->Fill();
        Run(0.5f);
        fill_->Fill();
        Run(0.5f);
    }

    Scene& scene() { return game().scene(); }
    Game& game() { return launch_.game(); }
    ScriptedInput& input() { return *input_; }
    LaneFill& Fill() { return *fill_; }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kDelta); ++i) scene().Tick(kDelta);
    }

private:
    ScratchFolder folder_;
    Device device_;
    std::unique_ptr<SaveStore> store_;
    GameSession launch_;
    ScriptedInput* input_ = nullptr;
    std::optional<LaneFill> fill_;  // of the game once started
};

// Runs `frame` once an iteration, kMeasuredFrames of them, filling the lane every kFillEvery frames
// outside the timing; reports what the lane held before and after each filling, and the heap
// allocations of the frames alone.
template <class Frame>
void Measure(benchmark::State& state, BusyGame& busy, StageIndex stage, Frame frame) {
    state.SetLabel(std::string(kNames[stage]) + ", lane filled");
    std::size_t fillAllocations = 0;
    double objectsBefore = 0.0, objectsAfter = 0.0, volumesBefore = 0.0, volumesAfter = 0.0;
    int fills = 0;
    const std::size_t before = AllocationCounter::Count();
    int frames = 0;
    for (auto _ : state) {
        if (frames++ % kFillEvery == 0) {
            state.PauseTiming();
            const std::size_t fillBefore = AllocationCounter::Count();
            const LaneFill::Counts low = busy.Fill().InPlay();
            busy.Fill().Fill();
            const LaneFill::Counts high = busy.Fill().InPlay();
            fillAllocations += AllocationCounter::Count() - fillBefore;
            objectsBefore += low.objects;
            volumesBefore += low.volumes;
            objectsAfter += high.objects;
            volumesAfter += high.volumes;
            ++fills;
            state.ResumeTiming();
        }
        frame();
    }
    state.counters["objects_before_fill"] = objectsBefore / fills;
    state.counters["objects_after_fill"] = objectsAfter / fills;
    state.counters["volumes_before_fill"] = volumesBefore / fills;
    state.counters["volumes_after_fill"] = volumesAfter / fills;
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocationCounter::Count() - before - fillAllocations) / frames;
    state.counters["game_s_per_wall_s"] = benchmark::Counter(frames * kDelta, benchmark::Counter::kIsRate);
}

void BusyLaneTick(benchmark::State& state) {
    const auto stage = static_cast<StageIndex>(state.range(0));
    BusyGame busy(stage, static_cast<int>(state.range(1)));
    Measure(state, busy, stage, [&busy] { busy.scene().Tick(kDelta); });
}

void BusyLaneTickWithAutopilot(benchmark::State& state) {
    const auto stage = static_cast<StageIndex>(state.range(0));
    BusyGame busy(stage, 1);
    Autopilot pilot(busy.game());
    for (int i = 0; i < 60; ++i) {
        busy.input().SetPointer(true, pilot.Steer(kDelta));
        busy.scene().Tick(kDelta);
    }
    Measure(state, busy, stage, [&busy, &pilot] {
        busy.input().SetPointer(true, pilot.Steer(kDelta));
        busy.scene().Tick(kDelta);
    });
}

// The same frames with the daily lane's ghost flying beside the ship on a path as long as one
// keeps (five minutes, 20 points a second), started again each time it has faded out: against
// BusyLaneTick of the same stage, what the ghost costs a frame.
void BusyLaneTickWithGhost(benchmark::State& state) {
    const auto stage = static_cast<StageIndex>(state.range(0));
    BusyGame busy(stage, 1);
    std::vector<glm::vec3> path(DailyRecords::kGhostSamples);
    for (std::size_t i = 0; i < path.size(); ++i)
        path[i] = {std::fmod(0.01f * static_cast<float>(i), 10.0f) - 5.0f, 0.0f, 2.0f};
    GhostShip& ghost = *busy.scene().FindComponent<GhostShip>();
    ghost.Follow(path);
    busy.scene().Tick(kDelta);
    Measure(state, busy, stage, [&busy, &ghost, &path] {
        if (!ghost.Flying()) ghost.Follow(path);
        busy.scene().Tick(kDelta);
    });
}

// A whole headless session as `starlane --headless --autopilot --runs 5` plays it, on one core:
// the bot, the ends of the runs, the restarts and the saves included.
void HeadlessSession(benchmark::State& state) {
    double flown = 0.0;
    for (auto _ : state) {
        HeadlessRunner::Options options;
        options.seed = 3;
        options.runs = 5;
        options.seconds = 600.0;
        options.autopilot = true;
        HeadlessRunner(options).Run([&flown](const std::string& text) {
            const nlohmann::json line = nlohmann::json::parse(text);
            if (line.contains("run")) flown += line["seconds"].get<double>();
        });
    }
    state.counters["game_s_per_wall_s"] = benchmark::Counter(flown, benchmark::Counter::kIsRate);
}

// A device that hears the game but plays nothing: the music is made as in the window.
class HearingOutput final : public SoundOutput {
public:
    void StartVoice(VoiceId, const SoundClip&, SoundGroup, float, bool) override {}
    void StopVoice(VoiceId) override {}
    void SetVoiceVolume(VoiceId, float) override {}
    void SetMix(const MixLevels&) override {}
};

// The first frame of a launch (the game built before it), with a silent output (headless) and
// with one that hears (the window, which makes the menu music in this frame), and the next four
// frames, in which the window makes the other loops one a frame. Reports the longest of those.
void FirstFrames(benchmark::State& state) {
    const bool heard = state.range(0) != 0;
    double longestLater = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        ScratchFolder folder;
        Device device;
        SaveStore store(folder.Path());
        GameSession launch;
        Scene& scene = launch.Start(GameServices{device, store}, 7).scene();
        if (heard) scene.FindComponent<SoundMixer>()->SetOutput(std::make_unique<HearingOutput>());
        state.ResumeTiming();
        scene.Tick(kDelta);
        state.PauseTiming();
        for (int i = 0; i < 4; ++i) {
            const auto start = std::chrono::steady_clock::now();
            scene.Tick(kDelta);
            longestLater =
                std::max(longestLater,
                         std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        state.ResumeTiming();
    }
    state.SetLabel(heard ? "heard" : "silent");
    state.counters["longest_next_frame_ms"] = longestLater;
}

BENCHMARK(FirstFrames)->ArgNames({"heard"})->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BusyLaneTick)
    ->ArgNames({"stage", "poolScale"})
    ->ArgsProduct({{kTutorial, kSpace, kAsters, kWarp, kBattle}, {1}})
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BusyLaneTick)
    ->ArgNames({"stage", "poolScale"})
    ->ArgsProduct({{kSpace, kAsters, kWarp, kBattle}, {4, 16}})
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BusyLaneTickWithAutopilot)
    ->ArgNames({"stage"})
    ->DenseRange(kTutorial, kBattle)
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BusyLaneTickWithGhost)
    ->ArgNames({"stage"})
    ->DenseRange(kSpace, kBattle)
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(HeadlessSession)->Iterations(1)->Unit(benchmark::kSecond);
}  // namespace

BENCHMARK_MAIN();
