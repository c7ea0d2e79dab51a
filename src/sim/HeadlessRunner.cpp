#include "sim/HeadlessRunner.hpp"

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
#include "platform/save/SaveStore.hpp"
#include "platform/ui/ElementRect.hpp"
#include "sim/PoolWatch.hpp"
#include "sim/ScratchFolder.hpp"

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

std::string HeadlessRunner::Run() {
    ScratchFolder scratch;
    const std::filesystem::path saveDir = options_.saveDir.empty() ? scratch.Path() : options_.saveDir;
    Device device;
    SaveStore store(saveDir);
    // Every run starts as a program start does: records at their defaults, then the save.
    GameInfo = GameInfoRecord{};
    PlayerInfo = PlayerInfoRecord{};
    Game game({device, store}, options_.seed);
    Scene& scene = game.scene();
    auto input = std::make_unique<ScriptedInput>();
    ScriptedInput& pointer = *input;
    scene.SetInputSource(std::move(input));

    PoolWatch pools;
    LevelGeneration& lg = game.Level();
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

    nlohmann::ordered_json stages = nlohmann::json::array();
    const LevelGeneration::Stage* shown = nullptr;
    std::uint64_t frames = 0;
    bool pressed = false;
    std::string stop = "time";
    while (scene.Time().time + 1e-9 < options_.seconds) {
        if (!pressed && frames == 1) {
            // The first frame has started every component; now press the hold button.
            pointer.SetPointer(true, game.HoldButton().GetComponent<ElementRect>()->ScreenPosition());
            pressed = true;
        } else if (pressed) {
            pointer.ReleasePointer();
        }
        scene.Tick(kFrameDelta);
        ++frames;
        if (frames == 1) pools.Add("explosions", *DestroyManager::instance->particlesHolder);  // made at the first frame
        pools.Update();
        if (game.Manager().generateStarted && lg.curStage != shown) {
            shown = lg.curStage;
            stages.push_back(StageName(lg, shown));
        }
        if (pressed && frames > 2 && !game.Manager().generateStarted) {
            stop = "crash";
            break;
        }
    }

    nlohmann::ordered_json line;
    line["seed"] = options_.seed;
    line["seconds"] = scene.Time().time;
    line["frames"] = frames;
    line["score"] = GameInfo.curScore;
    line["stages"] = stages;
    nlohmann::ordered_json spawned = nlohmann::json::object();
    for (const PoolWatch::Pool& pool : pools.Pools()) spawned[pool.name] = pool.count;
    line["spawned"] = spawned;
    line["stop"] = stop;
    return line.dump();
}
