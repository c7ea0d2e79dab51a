#include "game/content/LaneTemplates.hpp"

#include <glm/trigonometric.hpp>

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
#include "platform/core/PortableMath.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/BoxVolume.hpp"
#include "platform/physics/SphereVolume.hpp"
#include "platform/render/AnimationController.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "platform/scene/Scene.hpp"

namespace {
using ModelParts::Child;

using ModelParts::kAlongZ;

// A tumbling rock the ship must not touch; destroyable ones burst when hit with a shield.
// `look` is one of the rocks' shapes.
void Rock(GameObject& group, Material& material, glm::vec3 position, float radius, bool destroyable, MeshShape look) {
    GameObject& rock = Child(group, "rock", position);
    rock.SetTag("obstacle");
    rock.transform().SetLocalScale(glm::vec3(2.0f * radius));
    rock.AddComponent<SphereVolume>(0.5f);
    rock.AddComponent<Obstacle>().isDestroyable = destroyable;
    rock.AddComponent<MeshRenderer>(look, &material);
    Rotation& spin = rock.AddComponent<Rotation>();
    spin.speed = 25.0f;
}

// A solid block, never destroyed: a girder filling its box, an eight-sided beam along its
// longer side between two end plates, a dark stripe along the top.
void Block(GameObject& group, const Palette& palette, Material& material, glm::vec3 position, glm::vec3 size) {
    GameObject& block = Child(group, "block", position);
    block.SetTag("obstacle");
    block.transform().SetLocalScale(size);
    block.AddComponent<BoxVolume>();
    block.AddComponent<Obstacle>().isDestroyable = false;
    // Seen along its longer side, which is z for some blocks: their look is turned a quarter.
    GameObject& look = ModelParts::Unscaled(block, size);
    const bool alongZ = size.z > size.x;
    if (alongZ) look.transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    const float length = alongZ ? size.z : size.x, depth = alongZ ? size.x : size.z;
    ModelParts::Add(look, MeshShape::Prism, material, glm::vec3(0.0f), {0.75f * size.y, length - 0.6f, 0.85f * depth},
                    {0.0f, 0.0f, 90.0f});
    for (float end : {-0.5f, 0.5f})
        ModelParts::Add(look, MeshShape::Cube, palette.trim, {end * (length - 0.3f), 0.0f, 0.0f},
                        {0.3f, size.y, depth});
    ModelParts::Add(look, MeshShape::Cube, palette.trim, {0.0f, 0.38f * size.y, 0.0f},
                    {length - 0.8f, 0.1f, 0.3f * depth});
}

// A spinning coin; collected coins come back at the group's next spawn.
void Coin(GameObject& group, Material& material, glm::vec3 position) {
    GameObject& coin = Child(group, "coin", position);
    coin.SetTag("cash");
    coin.transform().SetLocalScale(glm::vec3(1.6f));
    coin.AddComponent<SphereVolume>(0.5f);
    coin.AddComponent<Obstacle>();
    Rotation& spin = coin.AddComponent<Rotation>();
    spin.axis = {0.0f, 1.0f, 0.0f};
    spin.speed = 180.0f;
    spin.minX = spin.maxX = spin.minZ = spin.maxZ = 0.0f;
    ModelParts::Add(coin, MeshShape::Prism, material, glm::vec3(0.0f), {0.8f, 0.14f, 0.8f}, kAlongZ);
}

// The root of a pooled group: it returns the whole group and restores its parts.
void GroupRoot(GameObject& root) {
    // Recipes call this first, so neither component can find the group's parts at the moment it is
    // added.
    root.AddComponent<Obstacle>();
    root.AddComponent<ObstaclesEnabler>();
}

// A pickup spinning about the vertical; its look is added under it.
void PowerUp(GameObject& root, const char* tag) {
    root.SetTag(tag);
    root.transform().SetLocalScale(glm::vec3(2.2f));
    root.AddComponent<SphereVolume>(0.5f);
    root.AddComponent<Obstacle>();
    Rotation& spin = root.AddComponent<Rotation>();
    spin.axis = {0.0f, 1.0f, 0.0f};
    spin.speed = 90.0f;
}

// One space man, adrift face up with arms and legs spread: a suit, a helmet with its visor
// to the sky, a backpack, and a volume the ship picks up. His head is towards +z.
void ManModel(GameObject& root, const Palette& palette, float height, float bulk) {
    GameObject& model = Child(root, "man");
    model.SetActive(false);
    model.SetTag("spaceMan");
    model.AddComponent<SphereVolume>(1.5f);
    AnimationController& anim = model.AddComponent<AnimationController>();
    for (const char* state : {"Idle1", "Idle2", "Idle3"}) anim.AddState(state);
    using ModelParts::Add;
    // Drawn a size up from his volume, so that he reads at phone size beside the ship.
    GameObject& figure = Child(model, "figure");
    figure.transform().SetLocalScale(glm::vec3(1.3f));
    Add(figure, MeshShape::Prism, palette.suit, glm::vec3(0.0f), {0.75f * bulk, 0.5f * height, 0.5f * bulk}, kAlongZ);
    Add(figure, MeshShape::Cube, palette.trim, {0.0f, -0.3f, 0.0f}, {0.55f * bulk, 0.25f, 0.4f * height});
    Add(figure, MeshShape::Geosphere, palette.helmet, {0.0f, 0.05f, 0.42f * height}, glm::vec3(0.75f));
    Add(figure, MeshShape::Geosphere, palette.visor, {0.0f, 0.3f, 0.45f * height}, {0.5f, 0.25f, 0.4f});
    // Limbs fan out from the shoulders and hips: a turn about the vertical from straight ahead.
    struct Limb {
        float x, z, turn, length;
    };
    // Each hangs from a joint of its own, so that the idle motions can swing it from there; the
    // right arm's joint is named for the wave.
    for (float side : {-1.0f, 1.0f})
        for (const Limb& limb : {Limb{0.4f * bulk, 0.18f * height, 50.0f, 0.4f * height},
                                 Limb{0.2f * bulk, -0.22f * height, 160.0f, 0.45f * height}}) {
            const bool rightArm = side > 0.0f && limb.z > 0.0f;
            GameObject& joint = Child(figure, rightArm ? "armRight" : "joint", {side * limb.x, 0.0f, limb.z});
            const float turn = glm::radians(side * limb.turn);
            const glm::vec3 toward(PortableMath::Sin(turn), 0.0f, PortableMath::Cos(turn));
            Add(joint, MeshShape::Prism, palette.suit, toward * (0.5f * limb.length), {0.28f, limb.length, 0.28f},
                {90.0f, side * limb.turn, 0.0f});
        }
}

// One form of a station model: a platform by the lane, a solid hull on the far side (an
// obstacle), doors that open for the ship, and beacons. `side` is +1 on the right, -1 on the left.
void StationForm(GameObject& model, const Palette& palette, float side, float hullDepth,
                 std::vector<BoxVolume*>& solids) {
    GameObject& form = Child(model, side > 0 ? "right" : "left");
    form.SetActive(false);
    using ModelParts::Add;
    // The deck the ship flies over to pay, its landing ring lit.
    Add(form, MeshShape::Prism, palette.station, {0.0f, -1.0f, 0.0f}, {7.0f, 0.6f, 10.0f});
    Add(form, MeshShape::Torus, palette.stationLight, {0.0f, -0.7f, 0.0f}, {5.0f, 1.0f, 5.0f});
    const glm::vec3 hullSize{3.0f, 5.0f, hullDepth};
    GameObject& hull = Child(form, "hull", {side * 5.5f, 1.5f, 0.0f});
    hull.SetTag("obstacle");
    hull.transform().SetLocalScale(hullSize);
    solids.push_back(&hull.AddComponent<BoxVolume>());
    // A bevelled block, windows lit along the side that faces the lane, a dish and a beacon on top.
    GameObject& look = ModelParts::Unscaled(hull, hullSize);
    Add(look, MeshShape::Prism, palette.station, glm::vec3(0.0f), {3.0f, hullDepth, 5.0f}, kAlongZ);
    for (float y : {-0.6f, 0.6f})
        Add(look, MeshShape::Cube, palette.stationLight, {side * -1.45f, y, 0.0f}, {0.12f, 0.3f, hullDepth * 0.75f});
    Add(look, MeshShape::Frustum, palette.trim, {0.0f, 2.75f, hullDepth * 0.2f}, {1.8f, 0.5f, 1.8f},
        {180.0f, 0.0f, 0.0f});
    Add(look, MeshShape::Pyramid, palette.metal, {0.0f, 3.3f, hullDepth * 0.2f}, {0.25f, 1.2f, 0.25f});
    Add(look, MeshShape::Octahedron, palette.stationLight, {0.0f, 2.9f, hullDepth * -0.3f}, glm::vec3(0.7f));
    const glm::vec3 doorwaySize{0.4f, 3.0f, 3.0f};
    GameObject& doors = Child(form, "doors", {side * 3.8f, 0.5f, 0.0f});
    doors.transform().SetLocalScale(doorwaySize);
    // They open for a ship anywhere over the deck: the trigger reaches from the doorway across it.
    const glm::vec3 reach{7.3f, 6.0f, 10.0f};
    doors.AddComponent<BoxVolume>(reach / doorwaySize, glm::vec3(-side * 0.5f * reach.x, 0.0f, 0.0f) / doorwaySize);
    AnimationController& anim = doors.AddComponent<AnimationController>();
    anim.AddState("Doors_close");
    anim.AddState("Doors_open");
    doors.AddComponent<Doors>();
    // Two leaves on hinges at the posts, swung by the doors' states: "doorA" turns one way about
    // the vertical and "doorB" the other, so each form names its hinges for both leaves to swing
    // out toward the lane. Behind them the doorway is dark.
    GameObject& doorway = ModelParts::Unscaled(doors, doorwaySize);
    Add(doorway, MeshShape::Cube, palette.trim, {side * 0.15f, 0.0f, 0.0f}, {0.1f, doorwaySize.y, doorwaySize.z});
    for (float end : {-1.0f, 1.0f}) {
        const float hingeZ = end * 0.5f * doorwaySize.z;
        GameObject& hinge = Child(doorway, end * side > 0.0f ? "doorA" : "doorB", {0.0f, 0.0f, hingeZ});
        Add(hinge, MeshShape::Cube, palette.stationLight, {0.0f, 0.0f, -0.25f * end * doorwaySize.z},
            {0.25f, doorwaySize.y, 0.5f * doorwaySize.z});
    }
    // The frame round the doors: a post either side and a lintel.
    for (float z : {-1.75f, 1.75f})
        Add(form, MeshShape::Prism, palette.trim, {side * 3.8f, 0.5f, z}, {0.7f, 3.4f, 0.5f});
    Add(form, MeshShape::Cube, palette.trim, {side * 3.8f, 2.2f, 0.0f}, {0.7f, 0.4f, 4.0f});
    // The berth blows up any obstacle that comes up inside it, so that a ship flying in to pay
    // never finds the way barred there.
    GameObject& berth = Child(form, "berth");
    berth.AddComponent<Body>();
    berth.AddComponent<BoxVolume>(glm::vec3(7.0f, 4.0f, 10.0f));
    berth.AddComponent<DestroyOther>();
    // Beacons on masts at the deck's lane-side corners.
    for (float z : {-4.5f, 4.5f}) {
        Add(form, MeshShape::Prism, palette.metal, {side * -3.2f, -0.3f, z}, {0.22f, 1.0f, 0.22f});
        Add(form, MeshShape::Octahedron, palette.stationLight, {side * -3.2f, 0.35f, z}, glm::vec3(0.6f));
    }
}

// A planet far below the lane, in one of three looks drawn anew at every spawn: small and deep
// down (its looks lowered below where it is placed), so that it passes slowly and small, scenery
// and not a danger.
void PlanetModel(GameObject& root, const Palette& palette) {
    Obstacle& obstacle = root.AddComponent<Obstacle>();
    obstacle.despawnCoord = Tuning::kBackgroundDespawn;
    obstacle.isDestroyable = false;
    Rotation& spin = root.AddComponent<Rotation>();
    spin.speed = 3.0f;
    GameObject& looks = Child(root, "looks");
    looks.transform().SetLocalPosition({0.0f, -60.0f, 0.0f});
    root.AddComponent<RandomModel>().select = &looks;
    GameObject& plain = Child(looks, "plain");
    ModelParts::Add(plain, MeshShape::Geosphere, palette.planet, glm::vec3(0.0f), glm::vec3(40.0f));
    GameObject& ringed = Child(looks, "ringed");
    ModelParts::Add(ringed, MeshShape::Geosphere, palette.ringedPlanet, glm::vec3(0.0f), glm::vec3(30.0f));
    ModelParts::Add(ringed, MeshShape::Torus, palette.farScenery, glm::vec3(0.0f), {56.0f, 3.5f, 56.0f},
                    {15.0f, 0.0f, 0.0f});
    GameObject& mooned = Child(looks, "mooned");
    ModelParts::Add(mooned, MeshShape::Geosphere, palette.planet, glm::vec3(0.0f), glm::vec3(34.0f));
    ModelParts::Add(mooned, MeshShape::RockC, palette.farScenery, {30.0f, 8.0f, 0.0f}, glm::vec3(8.0f));
    for (std::size_t i = 0; i < looks.ChildCount(); ++i) looks.Child(i).SetActive(false);
}
}  // namespace

// Stores the recipe and returns a reference to the stored one. The constructor keeps these
// addresses while adding more recipes, so recipes_ must be a container whose elements stay in
// place as it grows.
const Template& LaneTemplates::Keep(Template recipe) { return recipes_.emplace_back(std::move(recipe)); }

LaneTemplates::LaneTemplates(const Palette& palette, const SoundBank& sounds) {
    const Palette* p = &palette;
    obstacleGroups_ = {
        &Keep({"RockCluster",
               [p](GameObject& root) {
                   GroupRoot(root);
                   Rock(root, p->rock, {-3.0f, 0.0f, 0.0f}, 2.5f, true, MeshShape::RockA);
                   Rock(root, p->rock, {2.5f, 0.0f, 3.0f}, 2.0f, true, MeshShape::RockB);
                   Rock(root, p->rock, {5.5f, 0.0f, -2.0f}, 1.5f, true, MeshShape::RockC);
                   Coin(root, p->cash, {0.0f, 0.0f, -3.0f});
                   Coin(root, p->cash, {0.0f, 0.0f, 5.0f});
               },
               false}),
        &Keep({"Wall",
               [p](GameObject& root) {
                   GroupRoot(root);
                   Block(root, *p, p->hazard, {-6.0f, 0.0f, 0.0f}, {6.0f, 3.0f, 1.5f});
                   Block(root, *p, p->hazard, {6.0f, 0.0f, 0.0f}, {6.0f, 3.0f, 1.5f});
                   for (float z : {-2.0f, 0.0f, 2.0f}) Coin(root, p->cash, {0.0f, 0.0f, z});
               },
               false}),
        &Keep({"Spinner",
               [p](GameObject& root) {
                   GroupRoot(root);
                   GameObject& hub = Child(root, "hub");
                   Rotation& spin = hub.AddComponent<Rotation>();
                   spin.axis = {0.0f, 1.0f, 0.0f};
                   spin.speed = 50.0f;
                   spin.minX = spin.maxX = spin.minZ = spin.maxZ = 0.0f;
                   spin.minY = 0.0f;
                   spin.maxY = 180.0f;
                   Block(hub, *p, p->metal, glm::vec3(0.0f), {11.0f, 1.2f, 1.2f});
                   Coin(root, p->cash, {0.0f, 0.0f, 6.0f});
               },
               false}),
        &Keep({"Drifter",
               [p](GameObject& root) {
                   GroupRoot(root);
                   Move& drift = root.AddComponent<Move>();
                   drift.space = ::Space::World;
                   drift.direction = {1.0f, 0.0f, 0.0f};
                   drift.speed = 2.5f;
                   drift.lockY = true;
                   Rock(root, p->rock, glm::vec3(0.0f), 3.0f, true, MeshShape::RockD);
               },
               false}),
        &Keep({"CashLine",
               [p](GameObject& root) {
                   GroupRoot(root);
                   for (int i = 0; i < 5; ++i) Coin(root, p->cash, {0.0f, 0.0f, -6.0f + 3.0f * static_cast<float>(i)});
                   Rock(root, p->rock, {0.0f, 0.0f, 10.0f}, 1.8f, true, MeshShape::RockB);
                   Block(root, *p, p->hazard, {-4.0f, 0.0f, 2.0f}, {1.2f, 3.0f, 10.0f});
               },
               false}),
    };

    spaceMan_ = &Keep({"SpaceMan",
                       [p](GameObject& root) {
                           root.AddComponent<::SpaceMan>();
                           // The magnet's reach; the models carry the volumes the ship picks up.
                           root.AddComponent<SphereVolume>(Tuning::kMagnetRange);
                           ManModel(root, *p, 1.6f, 0.9f);
                           ManModel(root, *p, 1.9f, 0.8f);
                           ManModel(root, *p, 1.3f, 1.1f);
                       },
                       false});

    station_ = &Keep({"Station",
                      [p](GameObject& root) {
                          BusStop& stop = root.AddComponent<BusStop>();
                          root.AddComponent<BoxVolume>(glm::vec3(8.0f, 6.0f, 10.0f));  // the ship pays here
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
                            for (const SoundClip& clip : s->explosions) effect.clips.push_back(&clip);
                        },
                        false});

    shield_ = &Keep({"ShieldPickup",
                     [p](GameObject& root) {
                         PowerUp(root, "shield");
                         ModelParts::Add(root, MeshShape::Geosphere, p->shield, glm::vec3(0.0f), glm::vec3(0.6f));
                         ModelParts::Add(root, MeshShape::Torus, p->shield, glm::vec3(0.0f), {0.95f, 1.5f, 0.95f},
                                         {60.0f, 0.0f, 0.0f});
                     },
                     false});
    magnet_ = &Keep({"MagnetPickup",
                     [p](GameObject& root) {
                         PowerUp(root, "magnet");
                         ModelParts::Add(root, MeshShape::Torus, p->magnet, glm::vec3(0.0f), {0.9f, 2.0f, 0.9f});
                         ModelParts::Add(root, MeshShape::Octahedron, p->magnet, glm::vec3(0.0f), glm::vec3(0.45f));
                     },
                     false});
    scoreMult_ =
        &Keep({"ScoreMultPickup",
               [p](GameObject& root) {
                   PowerUp(root, "scoreMult");
                   ModelParts::Add(root, MeshShape::Octahedron, p->scoreMult, glm::vec3(0.0f), {0.7f, 0.95f, 0.7f});
               },
               false});
    planet_ = &Keep({"Planet", [p](GameObject& root) { PlanetModel(root, *p); }, false});
}
