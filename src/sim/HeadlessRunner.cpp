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
#include "game/ui/Popup1Button.hpp"
#include "game/world/DestroyManager.hpp"
#include "platform/core/ScriptedInput.hpp"
#include "platform/device/Device.hpp"
#include "platform/save/SaveStore.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/ElementRect.hpp"
#include "platform/ui/Popup.hpp"
#include "sim/Autopilot.hpp"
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

void HeadlessRunner::FinishRun(Game& game, ScriptedInput& pointer) {
    pointer.ReleasePointer();
    Popup* offer = game.UiCanvas().FindPopup("x3Money");
    GameObject* decline = offer ? offer->gameObject().GetComponent<Popup1Button>()->noButton : nullptr;
    // The restart ends by showing the hold button again; a minute is far more than it takes.
    for (int frame = 0; frame < 60 * 60 && !game.HoldButton().ActiveSelf(); ++frame) {
        if (decline && decline->ActiveInHierarchy()) decline->GetComponent<Button>()->Click();
        game.scene().Tick(kFrameDelta);
    }
}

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
    const int bank = PlayerInfo.totalMoney;  // as loaded
    GameMngr& gm = game.Manager();
    auto tick = [&] {
        scene.Tick(kFrameDelta);
        pools.Update();
        if (gm.generateStarted && lg.curStage != shown) {
            shown = lg.curStage;
            stages.push_back(StageName(lg, shown));
        }
    };
    tick();  // every component has started
    pools.Add("explosions", *DestroyManager::instance->particlesHolder);  // made in the first frame
    pointer.SetPointer(true, game.HoldButton().GetComponent<ElementRect>()->ScreenPosition());
    tick();
    const ScreenSize screen = scene.Screen();
    std::optional<Autopilot> pilot;
    if (options_.autopilot)
        pilot.emplace(game);
    else if (options_.steer)
        pointer.SetPointer(true, *options_.steer * glm::vec2(static_cast<float>(screen.width), static_cast<float>(screen.height)));
    else
        pointer.ReleasePointer();

    std::string stop = "time";
    while (scene.Time().time + 1e-9 < options_.seconds) {
        tick();
        if (pilot) pointer.SetPointer(true, pilot->Steer(kFrameDelta));
        if (!gm.generateStarted) {
            stop = "crash";
            break;
        }
    }
    const int score = GameInfo.curScore;
    const int cash = GameInfo.curMoney;
    const int delivered = GameInfo.spaceMansPerRun;
    if (stop == "crash") FinishRun(game, pointer);

    nlohmann::ordered_json line;
    line["seed"] = options_.seed;
    line["seconds"] = scene.Time().time;
    line["frames"] = scene.Time().frameCount;
    line["score"] = score;
    line["cash"] = cash;
    line["banked"] = PlayerInfo.totalMoney - bank;
    line["spaceMansDelivered"] = delivered;
    line["record"] = PlayerInfo.curRecord;
    line["stages"] = stages;
    nlohmann::ordered_json spawned = nlohmann::json::object();
    for (const PoolWatch::Pool& pool : pools.Pools()) spawned[pool.name] = pool.count;
    line["spawned"] = spawned;
    line["stop"] = stop;
    return line.dump();
}
