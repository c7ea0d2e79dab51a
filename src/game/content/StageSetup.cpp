/*
 * Fills in the asteroid, warp and battle stages of a LevelGeneration: which templates they spawn,
 * which objects hold the pooled and the live copies, and the effects, light and alert bar they
 * drive. Build runs one builder per stage and then multiplies the pool sizes, which has to come
 * last because the battle builder assigns two of them. The stage objects, the space stage's
 * backgrounds, the obstacle holder, the far scroller and the parent of manHolder must exist
 * beforehand, as they are used without a check.
 */
#include "game/content/StageSetup.hpp"

#include "game/content/ModelParts.hpp"
#include "game/content/Palette.hpp"
#include "game/content/StageTemplates.hpp"
#include "game/content/UiStyle.hpp"
#include "game/level/Asters.hpp"
#include "game/level/Battle.hpp"
#include "game/level/LevelMove.hpp"
#include "game/level/Space.hpp"
#include "game/level/Warp.hpp"
#include "game/world/DelayDisable.hpp"
#include "platform/render/DirectionalLight.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/ElementRect.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ProgressIndicator.hpp"

namespace {
// `kind` names both the scene object and the effect to play. The object is left inactive, so
// nothing plays during setup and it has to be activated to be seen.
ParticleEffect& Effect(Scene& scene, const char* kind, glm::vec3 at, bool loop) {
    GameObject& object = scene.CreateObject(kind);
    object.transform().SetPosition(at);
    ParticleEffect& effect = object.AddComponent<ParticleEffect>();
    effect.SetKind(kind);
    effect.SetLoop(loop);
    effect.SetDuration(loop ? 2.0f : 1.5f);
    object.AddComponent<DelayDisable>();
    object.SetActive(false);
    return effect;
}

// Reuses the space stage's backgrounds instead of making its own. The two pointers are copied
// here, so the space stage must have its holders before this runs; a later change there would not
// reach the asteroid stage.
void BuildAsters(LevelGeneration& lg, const StageTemplates& templates, Canvas& canvas, GameObject& pools) {
    Scene& scene = lg.scene();
    LevelGeneration::Asters& asters = *lg.astersLogick;
    asters.obstacles = templates.Asteroids();
    asters.obstaclesHolder = &scene.CreateObject("Asteroids", &pools);
    // The field hangs still ahead of the ship; only launched asteroids come at it.
    asters.obstaclesLevelHolder = &scene.CreateObject("AsteroidField");
    asters.backgroundsHolder = lg.spaceLogick->backgroundsHolder;
    asters.backgroundsLevelHolder = lg.spaceLogick->backgroundsMove;

    // An alert bar that fills during the quiet ten seconds before the first launch.
    RectLayout layout{{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -300.0f}, {600.0f, 24.0f}};
    // Anchored at the top centre, with its upper edge 300 units below the canvas top and its lower
    // edge at 324.
    GameObject& bar = scene.CreateObject("asteroidAlert", &canvas.gameObject());
    bar.SetLayer("UI");
    // The bar only shows something, so presses pass through to what lies below it.
    bar.AddComponent<ElementRect>(layout).SetHitTarget(false);
    Image& look = bar.AddComponent<Image>();
    look.SetPicture("bar");
    look.SetColor(UiStyle::kAlert);
    ProgressIndicator& alert = bar.AddComponent<ProgressIndicator>();
    // Set by hand to the ten quiet seconds; nothing here links it to the stage's own timing, so
    // the two must be changed together.
    alert.SetDuration(10.0f);
    asters.progressor = &alert;
}

void BuildWarp(LevelGeneration& lg, const StageTemplates& templates, const Palette& palette, DirectionalLight& sun,
               GameObject& pools) {
    Scene& scene = lg.scene();
    LevelGeneration::Warp& warp = *lg.warpLogick;
    warp.obstacles = &templates.WarpShot();
    warp.obstaclesHolder = &scene.CreateObject("WarpShots", &pools);
    // The warp and both kinds of battle obstacles share this level holder, while their pooled
    // copies have separate holders under `pools`.
    warp.obstaclesLevelHolder = lg.levelObstacles;
    warp.spaceMan = &templates.WarpSpaceMan();
    warp.spaceMansHolder = &scene.CreateObject("WarpSpaceMen", &pools);
    warp.spaceStation = &templates.WarpStation();
    warp.spaceStationsHolder = &scene.CreateObject("WarpStations", &pools);
    // This is the scene's existing light, not a new one, so whatever the stage does to it affects
    // everything that light falls on.
    warp.dirLight = &sun;
    // A violet light over a dark plane: the warp reads at a glance as another place.
    warp.warpDirColor = {0.65f, 0.35f, 1.0f, 1.0f};
    warp.startParticles = {&Effect(scene, "warp_start", {0.0f, 0.0f, 20.0f}, false)};
    // Two loops mirrored at x = -8 and 8 flank the lane, while the single start burst sits on its
    // centre line.
    warp.loopParticles = {&Effect(scene, "warp_loop", {-8.0f, -5.0f, 25.0f}, true),
                          &Effect(scene, "warp_loop", {8.0f, -5.0f, 25.0f}, true)};
    GameObject& plane = scene.CreateObject("WarpPlane");
    plane.transform().SetPosition({0.0f, -30.0f, 12.0f});
    plane.transform().SetLocalScale({200.0f, 1.0f, 200.0f});
    plane.AddComponent<MeshRenderer>(MeshShape::Plane, &palette.warpPlane);
    plane.AddComponent<DelayDisable>();
    // Starts hidden like the effects, so the other stages do not show the plane.
    plane.SetActive(false);
    warp.blackPlane = &plane;
}

void BuildBattle(LevelGeneration& lg, const StageTemplates& templates, GameObject& pools) {
    Scene& scene = lg.scene();
    LevelGeneration::Battle& battle = *lg.battleLogick;
    battle.staticObstacles = templates.BattleStatics();
    battle.staticObstaclesHolder = &scene.CreateObject("BattleStatics", &pools);
    battle.staticObstaclesLevelHolder = lg.levelObstacles;
    // A base value that Build multiplies later: with a poolScale of 3 it ends at 6. The size of
    // the far battles' pool is not set here and is scaled from whatever it already holds.
    battle.staticObstaclesPool = 2;
    battle.movableObstacles = templates.BattleMovables();
    battle.movableObstaclesHolder = &scene.CreateObject("BattleMovables", &pools);
    battle.movableObstaclesLevelHolder = lg.levelObstacles;
    battle.movableObstaclesPool = 2;
    // Scenery rides on the slow far scroller, well below the lane: parallax, never in the way.
    GameObject& far = lg.bslm->gameObject();
    // Moves the scroller object itself, so everything parented to it is lowered too.
    far.transform().SetPosition({0.0f, -160.0f, 0.0f});
    battle.backgorunds = templates.BattleScenery();
    battle.backgorundsHolder = &scene.CreateObject("BattleScenery", &pools);
    battle.backgroundsLevelHolder = &far;
    battle.farBattlls = templates.FarBattles();
    battle.farBattleHolder = &scene.CreateObject("FarBattles", &pools);
    // A child of the far scroller, so it travels with it. Its -100 adds to the scroller's -160,
    // which puts it at a height of -260 as long as the scroller is neither turned nor scaled.
    GameObject& horizon = scene.CreateObject("Horizon", &far);
    horizon.transform().SetLocalPosition({0.0f, -100.0f, 0.0f});
    battle.farBattleLevelHolder = &horizon;
}
}  // namespace

namespace StageSetup {

void Build(LevelGeneration& lg, const StageTemplates& templates, const Palette& palette, Canvas& canvas,
           DirectionalLight& sun, int poolScale) {
    // The new pool holders become siblings of manHolder, which therefore must have a parent.
    GameObject& pools = *lg.manHolder->Parent();
    BuildAsters(lg, templates, canvas, pools);
    BuildWarp(lg, templates, palette, sun, pools);
    BuildBattle(lg, templates, pools);
    // The asteroid pool is the largest field as well: it keeps its size, or the lane would change.
    LevelGeneration::Warp& warp = *lg.warpLogick;
    // Multiplies in place, so Build must run once per LevelGeneration: a second run with a scale
    // of 2 would leave these counts at four times their start. A scale of 1 changes nothing, and 0
    // would empty the pools.
    for (int* pool : {&warp.obstaclesPoolCount, &warp.spaceMansPool, &warp.spaceStationsPool}) *pool *= poolScale;
    LevelGeneration::Battle& battle = *lg.battleLogick;
    // Must follow BuildBattle, whose assignments of 2 would otherwise overwrite the scaled counts.
    for (int* pool : {&battle.staticObstaclesPool, &battle.movableObstaclesPool, &battle.farBattlesPool})
        *pool *= poolScale;
}

}  // namespace StageSetup
