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
using ModelParts::Add;
using ModelParts::Child;

using ModelParts::kAlongZ;
using ModelParts::kBackAlongZ;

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

// A rock with a lump stuck to it; `body` and `lump` are rocks' shapes.
void Asteroid(GameObject& root, Material& material, float radius, MeshShape body, MeshShape lump) {
    root.SetTag("obstacle");
    root.AddComponent<Obstacle>();
    root.AddComponent<Move>();  // direction and speed are the stage's
    root.AddComponent<SphereVolume>(radius);
    GameObject& model = Tumbling(root, 30.0f);
    Add(model, body, material, glm::vec3(0.0f), glm::vec3(2.0f * radius));
    Add(model, lump, material, {radius * 0.6f, radius * 0.3f, 0.0f}, glm::vec3(radius), {30.0f, 60.0f, 0.0f});
}

// A gun on a turning base, its barrel towards the ship.
void Turret(GameObject& parent, const Palette& palette, glm::vec3 at) {
    Add(parent, MeshShape::Frustum, palette.trim, at, {1.6f, 0.7f, 1.6f});
    Add(parent, MeshShape::Prism, palette.metal, at + glm::vec3(0.0f, 0.3f, -1.2f), {0.35f, 2.2f, 0.35f}, kBackAlongZ);
}

// A small warship seen from afar: a body, swept wings and a lit engine, nose towards +z.
void Fighter(GameObject& parent, const Palette& palette, glm::vec3 at, float size) {
    GameObject& ship = Child(parent, "fighter", at);
    ship.transform().SetLocalScale(glm::vec3(size));
    Add(ship, MeshShape::Prism, palette.hazard, glm::vec3(0.0f), {0.4f, 1.0f, 0.3f}, kAlongZ);
    Add(ship, MeshShape::Pyramid, palette.hazard, {0.0f, 0.0f, 0.65f}, {0.4f, 0.3f, 0.3f}, kAlongZ);
    for (float side : {-1.0f, 1.0f})
        Add(ship, MeshShape::Wedge, palette.metal, {side * 0.45f, 0.0f, -0.15f}, {0.05f, 0.6f, 0.6f},
            {0.0f, 0.0f, -90.0f * side});
    Add(ship, MeshShape::Prism, palette.engineGlow, {0.0f, 0.0f, -0.52f}, {0.3f, 0.05f, 0.22f}, kAlongZ);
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
        &Keep({"SmallAsteroid",
               [p](GameObject& root) { Asteroid(root, p->rock, 1.2f, MeshShape::RockA, MeshShape::RockC); }, false}),
        &Keep({"Asteroid", [p](GameObject& root) { Asteroid(root, p->rock, 2.0f, MeshShape::RockB, MeshShape::RockD); },
               false}),
        &Keep({"BigAsteroid",
               [p](GameObject& root) { Asteroid(root, p->hazard, 2.8f, MeshShape::RockD, MeshShape::RockA); }, false}),
    };

    // A warp shot rushes at the ship for the shot time while its ring fills.
    warpShot_ = &Keep({"WarpShot",
                       [p](GameObject& root) {
                           root.SetTag("obstacle");
                           Lifetime(root, 2.0f);
                           TowardShip(root, 25.0f);
                           root.AddComponent<SphereVolume>(1.3f);
                           // A spiked charge in a hot ring.
                           Add(root, MeshShape::Octahedron, p->shot, glm::vec3(0.0f), {2.6f, 2.0f, 3.2f});
                           Add(root, MeshShape::Geosphere, p->engineGlow, glm::vec3(0.0f), glm::vec3(1.3f));
                           Add(root, MeshShape::Torus, p->shot, glm::vec3(0.0f), {4.2f, 1.5f, 4.2f});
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
    warpStation_ = &Keep({"WarpStation",
                          [p](GameObject& root) {
                              root.SetTag("warpStation");
                              Lifetime(root, 2.0f);
                              TowardShip(root, 20.0f);
                              root.AddComponent<BoxVolume>(glm::vec3(6.0f, 4.0f, 6.0f));
                              Add(root, MeshShape::Prism, p->station, glm::vec3(0.0f), {6.0f, 0.5f, 6.0f});
                              Add(root, MeshShape::Torus, p->stationLight, {0.0f, 0.3f, 0.0f}, {5.6f, 1.0f, 5.6f});
                              Add(root, MeshShape::Frustum, p->metal, {0.0f, 0.6f, 0.0f}, {2.4f, 0.7f, 2.4f});
                              Add(root, MeshShape::Octahedron, p->stationLight, {0.0f, 1.6f, 0.0f}, {1.4f, 1.8f, 1.4f});
                          },
                          false});

    // Static battle obstacles hold the middle of the lane for their indicator's time.
    battleStatics_ = {
        &Keep({"Cruiser",
               [p](GameObject& root) {
                   root.SetTag("obstacle");
                   Lifetime(root, 4.0f);
                   root.AddComponent<BoxVolume>(glm::vec3(9.0f, 4.0f, 16.0f));
                   // Its bow towards the ship, a bridge amidships, two turrets and the engines aft.
                   Add(root, MeshShape::Prism, p->metal, {0.0f, 0.0f, 1.5f}, {9.0f, 13.0f, 4.0f}, kAlongZ);
                   Add(root, MeshShape::Frustum, p->metal, {0.0f, 0.0f, -6.5f}, {9.0f, 3.0f, 4.0f}, kBackAlongZ);
                   Add(root, MeshShape::Wedge, p->hazard, {0.0f, 2.5f, 0.5f}, {3.0f, 2.0f, 4.0f}, {0.0f, 180.0f, 0.0f});
                   for (float x : {-2.6f, 2.6f}) {
                       Turret(root, *p, {x, 2.2f, -3.5f});
                       Add(root, MeshShape::Prism, p->engineGlow, {x, 0.0f, 8.0f}, {2.0f, 0.1f, 2.0f}, kAlongZ);
                   }
               },
               false}),
        &Keep({"Wreck",
               [p](GameObject& root) {
                   root.SetTag("obstacle");
                   Lifetime(root, 4.0f);
                   root.AddComponent<SphereVolume>(5.0f);
                   GameObject& model = Tumbling(root, 15.0f);
                   // A broken hull section with torn plates sticking out of it.
                   Add(model, MeshShape::Prism, p->metal, glm::vec3(0.0f), {6.0f, 7.0f, 5.0f}, {20.0f, 30.0f, 10.0f});
                   Add(model, MeshShape::Wedge, p->trim, {2.5f, 1.0f, 1.5f}, {2.0f, 4.0f, 3.0f}, {0.0f, 40.0f, 70.0f});
                   Add(model, MeshShape::Wedge, p->hazard, {-2.5f, -0.5f, -1.5f}, {1.5f, 3.0f, 3.5f},
                       {60.0f, 0.0f, -30.0f});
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
                   // A faceted pod between two blades, its eye lit towards the ship.
                   Add(root, MeshShape::Geosphere, p->hazard, glm::vec3(0.0f), glm::vec3(3.0f));
                   Add(root, MeshShape::Octahedron, p->engineGlow, {0.0f, 0.3f, -1.3f}, glm::vec3(1.0f));
                   Add(root, MeshShape::Prism, p->trim, glm::vec3(0.0f), {4.4f, 0.5f, 0.5f}, {0.0f, 0.0f, 90.0f});
                   for (float side : {-1.0f, 1.0f})
                       Add(root, MeshShape::Wedge, p->metal, {side * 2.9f, 0.0f, 0.0f}, {0.3f, 1.5f, 2.6f},
                           {0.0f, 180.0f, 90.0f * side});
               },
               false}),
        &Keep(
            {"Torpedo",
             [p](GameObject& root) {
                 root.SetTag("obstacle");
                 root.AddComponent<Obstacle>().isDestroyable = true;
                 TowardShip(root, 20.0f);
                 root.AddComponent<BoxVolume>(glm::vec3(1.6f, 1.6f, 6.0f));
                 // Nose towards the ship, cross fins and a burning tail behind.
                 Add(root, MeshShape::Prism, p->hazard, {0.0f, 0.0f, 0.5f}, {1.4f, 4.0f, 1.4f}, kAlongZ);
                 Add(root, MeshShape::Pyramid, p->metal, {0.0f, 0.0f, -2.2f}, {1.4f, 1.4f, 1.4f}, kBackAlongZ);
                 for (float turn : {0.0f, 90.0f})
                     Add(root, MeshShape::Wedge, p->trim, {0.0f, 0.0f, 2.2f}, {0.15f, 2.4f, 1.2f}, {0.0f, 0.0f, turn});
                 Add(root, MeshShape::Frustum, p->engineGlow, {0.0f, 0.0f, 2.8f}, {1.0f, 0.4f, 1.0f}, kBackAlongZ);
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
                   // A battleship's hull, bridge towers along its back and its engine burning.
                   Add(root, MeshShape::Prism, p->metal, glm::vec3(0.0f), {30.0f, 64.0f, 12.0f}, kAlongZ);
                   Add(root, MeshShape::Frustum, p->metal, {0.0f, 0.0f, 36.0f}, {30.0f, 8.0f, 12.0f}, kAlongZ);
                   Add(root, MeshShape::Wedge, p->trim, {0.0f, 8.0f, -10.0f}, {10.0f, 5.0f, 22.0f});
                   Add(root, MeshShape::Wedge, p->hazard, {0.0f, 8.0f, 14.0f}, {7.0f, 4.0f, 12.0f});
                   Add(root, MeshShape::Frustum, p->flame, {0.0f, 0.0f, -36.0f}, {12.0f, 6.0f, 12.0f}, kAlongZ);
               },
               false}),
        &Keep({"Carrier",
               [p](GameObject& root) {
                   Scenery(root);
                   // A long hull with its flight deck on top, an island at one side.
                   Add(root, MeshShape::Prism, p->station, glm::vec3(0.0f), {25.0f, 50.0f, 18.0f}, kAlongZ);
                   Add(root, MeshShape::Pyramid, p->station, {0.0f, 0.0f, 30.0f}, {25.0f, 10.0f, 18.0f}, kAlongZ);
                   Add(root, MeshShape::Cube, p->trim, {0.0f, 9.5f, 0.0f}, {20.0f, 1.0f, 48.0f});
                   Add(root, MeshShape::Wedge, p->metal, {9.0f, 14.0f, -6.0f}, {5.0f, 8.0f, 12.0f});
                   for (float z : {-18.0f, 18.0f})
                       Add(root, MeshShape::Cube, p->stationLight, {0.0f, 10.1f, z}, {3.0f, 0.2f, 3.0f});
               },
               false}),
    };
    farBattles_ = {
        &Keep(
            {"FarBattle",
             [p, distant](GameObject& root) {
                 Scenery(root);
                 Fighting(root, *distant, {100.0f, 30.0f, 40.0f});
                 // Warships in a line, fireballs where others have been hit.
                 for (int i = 0; i < 5; ++i) {
                     const glm::vec3 at{-40.0f + 20.0f * static_cast<float>(i), 5.0f * static_cast<float>(i % 3), 0.0f};
                     const float size = 8.0f + 2.0f * static_cast<float>(i);
                     if (i % 2)
                         Add(root, MeshShape::Geosphere, p->flame, at, glm::vec3(size));
                     else
                         Fighter(root, *p, at, size);
                 }
             },
             false}),
    };
}
