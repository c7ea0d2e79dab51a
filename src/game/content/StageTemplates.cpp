#include "game/content/StageTemplates.hpp"

#include "game/content/LaneTemplates.hpp"
#include "game/content/ModelParts.hpp"
#include "game/content/Palette.hpp"
#include "game/world/Move.hpp"
#include "game/world/Obstacle.hpp"
#include "game/world/RandromExplosions.hpp"
#include "game/world/Rotation.hpp"
#include "game/world/WarpObstacle.hpp"
#include "platform/audio/SoundSource.hpp"
#include "platform/physics/BoxVolume.hpp"
#include "platform/physics/SphereVolume.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/ProgressIndicator.hpp"

namespace {
using ModelParts::Child;

// A mover heading for the ship along the world's -z.
Move& TowardShip(GameObject& root, float speed) {
    Move& move = root.AddComponent<Move>();
    move.space = ::Space::World;
    move.direction = {0.0f, 0.0f, -1.0f};
    move.speed = speed;
    return move;
}

// A lifetime and the indicator that shows it: starts empty at every spawn.
void Lifetime(GameObject& root, float seconds) {
    ProgressIndicator& fill = root.AddComponent<ProgressIndicator>();
    fill.SetDuration(seconds);
    fill.SetResetOnEnable(true);
    root.AddComponent<WarpObstacle>();
}

// A spinning model under the root, so that the root's own axes (the mover's) stay put.
GameObject& Tumbling(GameObject& root, float spin) {
    GameObject& model = Child(root, "model");
    Rotation& rotation = model.AddComponent<Rotation>();
    rotation.speed = spin;
    return model;
}

void Asteroid(GameObject& root, Material& material, float radius) {
    root.SetTag("obstacle");
    root.AddComponent<Obstacle>();
    root.AddComponent<Move>();  // direction and speed are the stage's
    root.AddComponent<SphereVolume>(radius);
    GameObject& model = Tumbling(root, 30.0f);
    ModelParts::Add(model, MeshShape::Sphere, material, glm::vec3(0.0f), glm::vec3(2.0f * radius));
    ModelParts::Add(model, MeshShape::Sphere, material, {radius * 0.6f, radius * 0.3f, 0.0f}, glm::vec3(radius));
}

// Battle scenery: hulks and wrecks far below or beyond the lane, gone once well behind.
void Scenery(GameObject& root) {
    Obstacle& obstacle = root.AddComponent<Obstacle>();
    obstacle.despawnCoord = -300.0f;
    obstacle.isDestroyable = false;
}

// Explosions going off now and then somewhere in a box of the given size around the scenery,
// riding along with it. The box only marks out where; it meets nothing.
void Fighting(GameObject& root, const Template& explosion, glm::vec3 size) {
    root.AddComponent<BoxVolume>(size).SetEnabled(false);
    RandromExplosions& bursts = root.AddComponent<RandromExplosions>();
    bursts.explosion = &explosion;
    bursts.holder = &Child(root, "explosions");
    bursts.gameHolder = &root;
}
}  // namespace

const Template& StageTemplates::Keep(Template recipe) { return recipes_.emplace_back(std::move(recipe)); }

StageTemplates::StageTemplates(const Palette& palette, const LaneTemplates& lane) {
    const Palette* p = &palette;
    asteroids_ = {
        &Keep({"SmallAsteroid", [p](GameObject& root) { Asteroid(root, p->rock, 1.2f); }, false}),
        &Keep({"Asteroid", [p](GameObject& root) { Asteroid(root, p->rock, 2.0f); }, false}),
        &Keep({"BigAsteroid", [p](GameObject& root) { Asteroid(root, p->hazard, 2.8f); }, false}),
    };

    // A warp shot rushes at the ship for the shot time while its ring fills.
    warpShot_ = &Keep({"WarpShot",
                       [p](GameObject& root) {
                           root.SetTag("obstacle");
                           Lifetime(root, 2.0f);
                           TowardShip(root, 25.0f);
                           root.AddComponent<SphereVolume>(1.3f);
                           ModelParts::Add(root, MeshShape::Sphere, p->magnet, glm::vec3(0.0f), glm::vec3(2.6f));
                           ModelParts::Add(root, MeshShape::Cylinder, p->flame, glm::vec3(0.0f), {4.0f, 0.1f, 4.0f});
                       },
                       false});
    // A space man of the lane's own kind, so that the ship takes him aboard as it takes any
    // other (he leaves the lane at once), out for the shot time only.
    const Template* man = &lane.SpaceMan();
    warpSpaceMan_ = &Keep({"WarpSpaceMan",
                           [man](GameObject& root) {
                               man->build(root);
                               Lifetime(root, 2.0f);
                               TowardShip(root, 20.0f);
                           },
                           false});
    warpStation_ =
        &Keep({"WarpStation",
               [p](GameObject& root) {
                   root.SetTag("warpStation");
                   Lifetime(root, 2.0f);
                   TowardShip(root, 20.0f);
                   root.AddComponent<BoxVolume>(glm::vec3(6.0f, 4.0f, 6.0f));
                   ModelParts::Add(root, MeshShape::Cylinder, p->station, glm::vec3(0.0f), {6.0f, 0.5f, 6.0f});
                   ModelParts::Add(root, MeshShape::Sphere, p->stationLight, {0.0f, 1.0f, 0.0f}, glm::vec3(2.0f));
               },
               false});

    // Static battle obstacles hold the middle of the lane for their indicator's time.
    battleStatics_ = {
        &Keep({"Cruiser",
               [p](GameObject& root) {
                   root.SetTag("obstacle");
                   Lifetime(root, 4.0f);
                   root.AddComponent<BoxVolume>(glm::vec3(9.0f, 4.0f, 16.0f));
                   ModelParts::Add(root, MeshShape::Cube, p->metal, glm::vec3(0.0f), {9.0f, 4.0f, 16.0f});
                   ModelParts::Add(root, MeshShape::Cube, p->hazard, {0.0f, 2.5f, -3.0f}, {3.0f, 2.0f, 4.0f});
               },
               false}),
        &Keep({"Wreck",
               [p](GameObject& root) {
                   root.SetTag("obstacle");
                   Lifetime(root, 4.0f);
                   root.AddComponent<SphereVolume>(5.0f);
                   GameObject& model = Tumbling(root, 15.0f);
                   ModelParts::Add(model, MeshShape::Cube, p->metal, glm::vec3(0.0f), glm::vec3(7.0f),
                                   {20.0f, 30.0f, 10.0f});
               },
               false}),
    };
    // Movable ones fly at the ship: a drone for a while, or a torpedo that passes and leaves.
    battleMovables_ = {
        &Keep({"Drone",
               [p](GameObject& root) {
                   root.SetTag("obstacle");
                   Lifetime(root, 5.0f);
                   TowardShip(root, 12.0f);
                   root.AddComponent<SphereVolume>(2.0f);
                   ModelParts::Add(root, MeshShape::Sphere, p->hazard, glm::vec3(0.0f), glm::vec3(3.0f));
                   ModelParts::Add(root, MeshShape::Cube, p->metal, glm::vec3(0.0f), {7.0f, 0.3f, 1.0f});
               },
               false}),
        &Keep({"Torpedo",
               [p](GameObject& root) {
                   root.SetTag("obstacle");
                   root.AddComponent<Obstacle>().isDestroyable = true;
                   TowardShip(root, 20.0f);
                   root.AddComponent<BoxVolume>(glm::vec3(1.6f, 1.6f, 6.0f));
                   ModelParts::Add(root, MeshShape::Capsule, p->hazard, glm::vec3(0.0f), {1.6f, 3.0f, 1.6f},
                                   {90.0f, 0.0f, 0.0f});
               },
               false}),
    };
    // The lane's explosion, seen from afar: larger, so that it reads at the scenery's depth,
    // and heard faintly.
    const Template* lanesExplosion = &lane.Explosion();
    const Template* distant = &Keep({"DistantExplosion",
                                     [lanesExplosion](GameObject& root) {
                                         lanesExplosion->build(root);
                                         root.transform().SetLocalScale(glm::vec3(3.0f));
                                         root.GetComponent<SoundSource>()->SetVolume(0.25f);
                                     },
                                     false});
    battleScenery_ = {
        &Keep({"Hulk",
               [p, distant](GameObject& root) {
                   Scenery(root);
                   Fighting(root, *distant, {30.0f, 12.0f, 80.0f});
                   ModelParts::Add(root, MeshShape::Cube, p->metal, glm::vec3(0.0f), {30.0f, 12.0f, 80.0f});
                   ModelParts::Add(root, MeshShape::Cylinder, p->flame, {0.0f, 0.0f, -42.0f}, {10.0f, 4.0f, 10.0f},
                                   {90.0f, 0.0f, 0.0f});
               },
               false}),
        &Keep({"Carrier",
               [p](GameObject& root) {
                   Scenery(root);
                   ModelParts::Add(root, MeshShape::Capsule, p->station, glm::vec3(0.0f), {25.0f, 60.0f, 25.0f},
                                   {90.0f, 0.0f, 0.0f});
               },
               false}),
    };
    farBattles_ = {
        &Keep({"FarBattle",
               [p, distant](GameObject& root) {
                   Scenery(root);
                   Fighting(root, *distant, {100.0f, 30.0f, 40.0f});
                   for (int i = 0; i < 5; ++i)
                       ModelParts::Add(root, MeshShape::Sphere, i % 2 ? p->flame : p->hazard,
                                       {-40.0f + 20.0f * static_cast<float>(i), 5.0f * static_cast<float>(i % 3), 0.0f},
                                       glm::vec3(8.0f + 2.0f * static_cast<float>(i)));
               },
               false}),
    };
}
