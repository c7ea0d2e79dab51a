/*
 * Defines the recipes from which the lane's objects are made: obstacle groups, space men,
 * stations, explosions, power-ups and planets. The constructor builds no scene objects; it stores
 * functions that each dress up an empty root when a copy is made. The helpers above it add the
 * shared parts, such as rocks, blocks and coins, to whatever parent they are given. The functions
 * hold pointers to the palette and sound bank, so both must outlive the templates and any copy
 * made from them.
 */
#include "game/content/LaneTemplates.hpp"

#include "game/content/ModelParts.hpp"
#include "game/content/Palette.hpp"
#include "game/content/SoundBank.hpp"
#include "game/content/Tuning.hpp"
#include "game/world/BusStop.hpp"
#include "game/world/DestroyEffect.hpp"
#include "game/world/DestroyOther.hpp"
#include "game/world/Doors.hpp"
#include "game/world/Move.hpp"
#include "game/world/Obstacle.hpp"
#include "game/world/ObstaclesEnabler.hpp"
#include "game/world/RandomModel.hpp"
#include "game/world/Rotation.hpp"
#include "game/world/SpaceMan.hpp"
#include "platform/audio/SoundSource.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/BoxVolume.hpp"
#include "platform/physics/SphereVolume.hpp"
#include "platform/render/AnimationController.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "platform/scene/Scene.hpp"

namespace {
using ModelParts::Child;

// A tumbling rock the ship must not touch; destroyable ones burst when hit with a shield.
void Rock(GameObject& group, Material& material, glm::vec3 position, float radius, bool destroyable) {
    GameObject& rock = Child(group, "rock", position);
    rock.SetTag("obstacle");
    // The scale is the diameter and the volume's radius is 0.5 in local units, so mesh and volume
    // agree. A radius of 2.5 gives a scale of 5, and 0.5 * 5 is 2.5 again.
    rock.transform().SetLocalScale(glm::vec3(2.0f * radius));
    rock.AddComponent<SphereVolume>(0.5f);
    rock.AddComponent<Obstacle>().isDestroyable = destroyable;
    rock.AddComponent<MeshRenderer>(MeshShape::Sphere, &material);
    Rotation& spin = rock.AddComponent<Rotation>();
    spin.speed = 25.0f;
}

// A solid block, never destroyed.
void Block(GameObject& group, Material& material, glm::vec3 position, glm::vec3 size) {
    GameObject& block = Child(group, "block", position);
    block.SetTag("obstacle");
    // `size` is the full extent on each axis. Volume and cube both take it from the scale, so they
    // cannot drift apart.
    block.transform().SetLocalScale(size);
    block.AddComponent<BoxVolume>();
    block.AddComponent<Obstacle>().isDestroyable = false;
    block.AddComponent<MeshRenderer>(MeshShape::Cube, &material);
}

// A spinning coin; collected coins come back at the group's next spawn.
void Coin(GameObject& group, Material& material, glm::vec3 position) {
    GameObject& coin = Child(group, "coin", position);
    coin.SetTag("cash");
    // With the 1.6 scale, the local radius of 0.5 makes a pickup radius of 0.8.
    coin.transform().SetLocalScale(glm::vec3(1.6f));
    coin.AddComponent<SphereVolume>(0.5f);
    coin.AddComponent<Obstacle>();
    Rotation& spin = coin.AddComponent<Rotation>();
    spin.axis = {0.0f, 1.0f, 0.0f};
    spin.speed = 180.0f;
    // Leaves no spread in the X and Z ranges, so the coin keeps upright; rocks keep Rotation's own
    // ranges and tumble.
    spin.minX = spin.maxX = spin.minZ = spin.maxZ = 0.0f;
    // The flat cylinder is turned 90 degrees about x to stand on its rim. Lying flat, its spin
    // about the vertical axis would not show.
    ModelParts::Add(coin, MeshShape::Cylinder, material, glm::vec3(0.0f), {0.8f, 0.12f, 0.8f}, {90.0f, 0.0f, 0.0f});
}

// The root of a pooled group: it returns the whole group and restores its parts.
void GroupRoot(GameObject& root) {
    // Recipes call this first, so neither component can find the group's parts at the moment it is
    // added.
    root.AddComponent<Obstacle>();
    root.AddComponent<ObstaclesEnabler>();
}

// The power-ups differ in tag, material and shape alone; size, spin and volume are shared. The
// local radius of 0.5 at scale 2.2 gives a pickup radius of 1.1, a little larger than the mesh,
// which is scaled by a further 0.8.
void PowerUp(GameObject& root, const char* tag, Material& material, MeshShape shape) {
    root.SetTag(tag);
    root.transform().SetLocalScale(glm::vec3(2.2f));
    root.AddComponent<SphereVolume>(0.5f);
    root.AddComponent<Obstacle>();
    Rotation& spin = root.AddComponent<Rotation>();
    spin.axis = {0.0f, 1.0f, 0.0f};
    spin.speed = 90.0f;
    ModelParts::Add(root, shape, material, glm::vec3(0.0f), glm::vec3(0.8f));
}

// One space man: a suit, a head with a visor, and a volume the ship picks up.
void ManModel(GameObject& root, const Palette& palette, float height, float bulk) {
    GameObject& model = Child(root, "man");
    // Every model starts switched off, so a space man is neither seen nor picked up until one of
    // its models is activated.
    model.SetActive(false);
    model.SetTag("spaceMan");
    model.AddComponent<SphereVolume>(1.5f);
    AnimationController& anim = model.AddComponent<AnimationController>();
    // The first state added is the one the controller starts in, here Idle1.
    for (const char* state : {"Idle1", "Idle2", "Idle3"}) anim.AddState(state);
    // The parts are placed in proportion to the height, while head and visor keep a fixed size.
    // For a height of 1.6 the body's centre is at 0.8, the head at 1.76 and the visor at about
    // 1.79, pushed towards -z to give the man a face.
    ModelParts::Add(model, MeshShape::Capsule, palette.suit, {0.0f, height * 0.5f, 0.0f}, {bulk, height, bulk});
    ModelParts::Add(model, MeshShape::Sphere, palette.suit, {0.0f, height * 1.1f, 0.0f}, glm::vec3(0.7f));
    ModelParts::Add(model, MeshShape::Sphere, palette.visor, {0.0f, height * 1.12f, -0.25f}, {0.5f, 0.35f, 0.3f});
}

// One form of a station model: a platform by the lane, a solid hull on the far side (an
// obstacle), doors that open for the ship, and beacons. `side` is +1 on the right, -1 on the left.
void StationForm(GameObject& model, const Palette& palette, float side, float hullDepth,
                 std::vector<BoxVolume*>& solids) {
    GameObject& form = Child(model, side > 0 ? "right" : "left");
    // Both sides are built under each model and start off, so one of them has to be activated for
    // the station to appear.
    form.SetActive(false);
    ModelParts::Add(form, MeshShape::Cube, palette.station, {0.0f, -1.0f, 0.0f}, {7.0f, 0.6f, 10.0f});
    // Three units wide around 5.5, the right hull spans x 4 to 7, clear of the platform, which
    // ends at 3.5. The left one mirrors it.
    GameObject& hull = Child(form, "hull", {side * 5.5f, 1.5f, 0.0f});
    hull.SetTag("obstacle");
    hull.transform().SetLocalScale({3.0f, 5.0f, hullDepth});
    // Reports the hull's volume to the caller's list, which is the station's
    // BusStop::obstacleColliders.
    solids.push_back(&hull.AddComponent<BoxVolume>());
    hull.AddComponent<MeshRenderer>(MeshShape::Cube, &palette.station);
    // The doors fill the space between platform and hull: 0.4 thick around 3.8, they span x 3.6 to
    // 4.
    GameObject& doors = Child(form, "doors", {side * 3.8f, 0.5f, 0.0f});
    doors.transform().SetLocalScale({0.4f, 3.0f, 3.0f});
    doors.AddComponent<BoxVolume>();
    AnimationController& anim = doors.AddComponent<AnimationController>();
    // Closed is added first and is therefore the starting state.
    anim.AddState("Doors_close");
    anim.AddState("Doors_open");
    doors.AddComponent<Doors>();
    doors.AddComponent<MeshRenderer>(MeshShape::Cube, &palette.stationLight);
    // The berth blows up any obstacle that comes up inside it, so that a ship flying in to pay
    // never finds the way barred there.
    GameObject& berth = Child(form, "berth");
    berth.AddComponent<Body>();
    // Covers the platform's 7 by 10 footprint, so it ends at x 3.5. The station's own hull is
    // tagged as an obstacle too and begins at 4: widening this box past that would bring the hull
    // inside it.
    berth.AddComponent<BoxVolume>(glm::vec3(7.0f, 4.0f, 10.0f));
    berth.AddComponent<DestroyOther>();
    // The minus sign puts the two beacons on the edge away from the hull, facing the lane.
    for (float z : {-4.5f, 4.5f})
        ModelParts::Add(form, MeshShape::Sphere, palette.stationLight, {side * -3.2f, 0.0f, z}, glm::vec3(0.6f));
}

// A planet far below the lane, in one of three looks drawn anew at every spawn.
void PlanetModel(GameObject& root, const Palette& palette) {
    Obstacle& obstacle = root.AddComponent<Obstacle>();
    // Backgrounds need a despawn limit of their own, separate from the one lane obstacles use.
    obstacle.despawnCoord = Tuning::kBackgroundDespawn;
    obstacle.isDestroyable = false;
    Rotation& spin = root.AddComponent<Rotation>();
    spin.speed = 3.0f;
    GameObject& looks = Child(root, "looks");
    // RandomModel is pointed at the holder and not at single looks, so a further look is added as
    // another child of it.
    root.AddComponent<RandomModel>().select = &looks;
    GameObject& plain = Child(looks, "plain");
    ModelParts::Add(plain, MeshShape::Sphere, palette.planet, glm::vec3(0.0f), glm::vec3(60.0f));
    GameObject& ringed = Child(looks, "ringed");
    ModelParts::Add(ringed, MeshShape::Sphere, palette.ringedPlanet, glm::vec3(0.0f), glm::vec3(45.0f));
    // The ring is 81 across around a planet of 45, so it stands out 18 units on every side, tilted
    // by 15 degrees.
    ModelParts::Add(ringed, MeshShape::Cylinder, palette.metal, glm::vec3(0.0f), {81.0f, 0.9f, 81.0f},
                    {15.0f, 0.0f, 0.0f});
    GameObject& mooned = Child(looks, "mooned");
    ModelParts::Add(mooned, MeshShape::Sphere, palette.rock, glm::vec3(0.0f), glm::vec3(50.0f));
    // The moon's centre lies about 46 units from the planet's. With radii of 6 and 25, some 15
    // units stay free between them.
    ModelParts::Add(mooned, MeshShape::Sphere, palette.station, {45.0f, 10.0f, 0.0f}, glm::vec3(12.0f));
    // Has to come after the last look is added, since it switches off just the children that exist
    // by then.
    for (std::size_t i = 0; i < looks.ChildCount(); ++i) looks.Child(i).SetActive(false);
}
}  // namespace

// Stores the recipe and returns a reference to the stored one. The constructor keeps these
// addresses while adding more recipes, so recipes_ must be a container whose elements stay in
// place as it grows.
const Template& LaneTemplates::Keep(Template recipe) { return recipes_.emplace_back(std::move(recipe)); }

// The stored functions capture the pointers `p` and `s` by value. Capturing the reference
// parameters or these locals by reference would leave the functions with something that ends with
// the constructor.
LaneTemplates::LaneTemplates(const Palette& palette, const SoundBank& sounds) {
    const Palette* p = &palette;
    obstacleGroups_ = {
        &Keep({"RockCluster",
               [p](GameObject& root) {
                   GroupRoot(root);
                   Rock(root, p->rock, {-3.0f, 0.0f, 0.0f}, 2.5f, true);
                   Rock(root, p->rock, {2.5f, 0.0f, 3.0f}, 2.0f, true);
                   Rock(root, p->rock, {5.5f, 0.0f, -2.0f}, 1.5f, true);
                   Coin(root, p->cash, {0.0f, 0.0f, -3.0f});
                   Coin(root, p->cash, {0.0f, 0.0f, 5.0f});
               },
               false}),
        &Keep({"Wall",
               [p](GameObject& root) {
                   GroupRoot(root);
                   // The blocks span x -9 to -3 and 3 to 9, which leaves a gap 6 wide with the
                   // coins along its middle. The ship's volume is 2.4 across.
                   Block(root, p->hazard, {-6.0f, 0.0f, 0.0f}, {6.0f, 3.0f, 1.5f});
                   Block(root, p->hazard, {6.0f, 0.0f, 0.0f}, {6.0f, 3.0f, 1.5f});
                   for (float z : {-2.0f, 0.0f, 2.0f}) Coin(root, p->cash, {0.0f, 0.0f, z});
               },
               false}),
        &Keep({"Spinner",
               [p](GameObject& root) {
                   GroupRoot(root);
                   // The bar gets a hub of its own to turn on. If the root turned instead, the
                   // coin would be swept round with it.
                   GameObject& hub = Child(root, "hub");
                   Rotation& spin = hub.AddComponent<Rotation>();
                   spin.axis = {0.0f, 1.0f, 0.0f};
                   spin.speed = 50.0f;
                   spin.minX = spin.maxX = spin.minZ = spin.maxZ = 0.0f;
                   spin.minY = 0.0f;
                   // A bar looks the same after half a turn, so 0 to 180 covers every heading it
                   // can have.
                   spin.maxY = 180.0f;
                   // At 11 long the bar reaches 5.5 from the hub, just short of the coin's centre
                   // at z 6.
                   Block(hub, p->metal, glm::vec3(0.0f), {11.0f, 1.2f, 1.2f});
                   Coin(root, p->cash, {0.0f, 0.0f, 6.0f});
               },
               false}),
        &Keep({"Drifter",
               [p](GameObject& root) {
                   GroupRoot(root);
                   // The drift is on the root and in world space, while the tumbling is on the
                   // rock below it, so the rock's rotation never bends the sideways path.
                   Move& drift = root.AddComponent<Move>();
                   drift.space = ::Space::World;
                   drift.direction = {1.0f, 0.0f, 0.0f};
                   drift.speed = 2.5f;
                   drift.lockY = true;
                   Rock(root, p->rock, glm::vec3(0.0f), 3.0f, true);
               },
               false}),
        &Keep({"CashLine",
               [p](GameObject& root) {
                   GroupRoot(root);
                   // Five coins 3 apart, at z -6, -3, 0, 3 and 6. The rock behind them begins at z
                   // 8.2, so following the line to its end means steering away.
                   for (int i = 0; i < 5; ++i) Coin(root, p->cash, {0.0f, 0.0f, -6.0f + 3.0f * static_cast<float>(i)});
                   Rock(root, p->rock, {0.0f, 0.0f, 10.0f}, 1.8f, true);
                   Block(root, p->hazard, {-4.0f, 0.0f, 2.0f}, {1.2f, 3.0f, 10.0f});
               },
               false}),
    };

    spaceMan_ = &Keep({"SpaceMan",
                       [p](GameObject& root) {
                           // The leading :: is needed: inside this class the plain name finds the
                           // SpaceMan() accessor and not the component.
                           root.AddComponent<::SpaceMan>();
                           // The magnet's reach; the models carry the volumes the ship picks up.
                           root.AddComponent<SphereVolume>(Tuning::kMagnetRange);
                           // Three builds of different height and bulk, each switched off by
                           // ManModel.
                           ManModel(root, *p, 1.6f, 0.9f);
                           ManModel(root, *p, 1.9f, 0.8f);
                           ManModel(root, *p, 1.3f, 1.1f);
                       },
                       false});

    station_ = &Keep({"Station",
                      [p](GameObject& root) {
                          BusStop& stop = root.AddComponent<BusStop>();
                          root.AddComponent<BoxVolume>(glm::vec3(8.0f, 6.0f, 10.0f));  // the ship pays here
                          // Two models with two sides each make four forms, so obstacleColliders
                          // ends up with four hulls. The hull depth of 8 or 10 is what sets the
                          // models apart.
                          for (float hullDepth : {8.0f, 10.0f}) {
                              GameObject& model = Child(root, "model");
                              StationForm(model, *p, 1.0f, hullDepth, stop.obstacleColliders);
                              StationForm(model, *p, -1.0f, hullDepth, stop.obstacleColliders);
                          }
                      },
                      false});

    const SoundBank* s = &sounds;
    explosion_ = &Keep({"Explosion",
                        [s](GameObject& root) {
                            ParticleEffect& burst = root.AddComponent<ParticleEffect>();
                            burst.SetKind("explosion");
                            burst.SetDuration(1.5f);
                            root.AddComponent<SoundSource>();
                            DestroyEffect& effect = root.AddComponent<DestroyEffect>();
                            // The loop must take each clip by reference: the stored addresses then
                            // point into the sound bank and not at a loop copy that is gone after
                            // each pass.
                            for (const SoundClip& clip : s->explosions) effect.clips.push_back(&clip);
                        },
                        false});

    shield_ = &Keep(
        {"ShieldPickup", [p](GameObject& root) { PowerUp(root, "shield", p->shield, MeshShape::Sphere); }, false});
    magnet_ = &Keep(
        {"MagnetPickup", [p](GameObject& root) { PowerUp(root, "magnet", p->magnet, MeshShape::Capsule); }, false});
    scoreMult_ = &Keep({"ScoreMultPickup",
                        [p](GameObject& root) { PowerUp(root, "scoreMult", p->scoreMult, MeshShape::Cone); }, false});
    planet_ = &Keep({"Planet", [p](GameObject& root) { PlanetModel(root, *p); }, false});
}
