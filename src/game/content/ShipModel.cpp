/*
 * Builds the ship's visible model as a tree of primitive shapes and fills a ModelControls with
 * pointers into it, so that the controls can switch and stretch the pieces during play. Build
 * creates an inactive object under the ship, adds the controls, then the hull, engine pieces,
 * flames, sounds, shield and magnet ring, and activates the object last. The order matters in two
 * places: the sounds hang on flames that must already exist, and the activation must find the
 * lists filled. AddEngines stands apart from Build because it needs no more than a parent object
 * and a palette, and it returns its pieces hidden.
 */
#include "game/content/ShipModel.hpp"

#include <vector>

#include "game/content/ModelParts.hpp"
#include "game/content/Palette.hpp"
#include "game/content/SoundBank.hpp"
#include "game/content/TaxiModel.hpp"
#include "game/player/ModelControls.hpp"
#include "platform/audio/SoundSource.hpp"
#include "platform/core/PortableMath.hpp"
#include "platform/scene/Scene.hpp"

namespace {
// Bells, fins and main flames share this offset, so they move together. The hull comes from
// TaxiModel, which cannot see this constant and has to be adjusted separately.
constexpr float kMainNacelleX = 1.2f;
// Places the pods and their fins; the side flames start 0.2 further out, at x = -2.5 and 2.5.
constexpr float kWingTipX = 2.3f;
constexpr float kSidePodZ = -0.9f;  // beside the wing tips, which sweep back

// A flame grows along its own y axis from the nozzle: the cone sits on the object's origin, so
// stretching the object lengthens the flame away from the ship. `euler` turns y to the exhaust.
ModelControls::Flame Flame(GameObject& model, const Palette& palette, glm::vec3 nozzle, glm::vec3 euler, float width,
                           float restLength, float fullLength, bool isLeft = false) {
    GameObject& flame = model.scene().CreateObject("flame", &model);
    flame.transform().SetLocalPosition(nozzle);
    flame.transform().SetLocalEulerAngles(euler);
    // The same restLength goes into StartScaleY below, so the recorded start matches the real
    // scale.
    flame.transform().SetLocalScale({width, restLength, width});
    // The offset of 0.5 is in the flame's own space and scales with it: at a length of 1.0 the
    // cone's centre is 0.5 from the nozzle, at 2.4 it is 1.2, while the base stays put.
    ModelParts::Add(flame, MeshShape::Cone, palette.flame, {0.0f, 0.5f, 0.0f}, glm::vec3(1.0f));
    ModelControls::Flame made;
    made.FlameGo = &flame;
    made.StartScaleY = restLength;
    made.maxMult = fullLength;
    // Tells the two side flames apart; main and back flames keep the default false, as the right
    // one does.
    made.isLeft = isLeft;
    return made;
}

// The source is a child of the flame's object, so it is active only while the flame is. It starts
// looping on activation but at volume 0, and stays silent until its volume is raised.
SoundSource& EngineSound(GameObject& nozzle, const char* name, const SoundClip& clip) {
    SoundSource& source = nozzle.scene().CreateObject(name, &nozzle).AddComponent<SoundSource>();
    source.SetClip(&clip);
    source.SetLoop(true);
    source.SetVolume(0.0f);
    source.SetPlayOnActivate(true);
    return source;
}

using ModelParts::kAlongZ;

// The main engine's upgrades: bells on the nozzles that widen, then cooling fins, then a centre
// booster.
std::vector<GameObject*> MainEngine(GameObject& model, const Palette& palette, int level) {
    std::vector<GameObject*> pieces;
    // Level 1 gives a width of 0.72, level 2 gives 0.84 and level 3 gives 0.96.
    const float nozzle = 0.6f + 0.12f * static_cast<float>(level);
    for (float x : {-kMainNacelleX, kMainNacelleX}) {
        // The frustum's narrow end forward: a bell opening backward.
        pieces.push_back(&ModelParts::Add(model, MeshShape::Frustum, palette.metal, {x, 0.0f, -2.0f},
                                          {nozzle, 0.35f, nozzle}, kAlongZ));
        if (level >= 2)
            pieces.push_back(
                &ModelParts::Add(model, MeshShape::Wedge, palette.hazard, {x, 0.5f, -1.4f}, {0.1f, 0.5f, 0.9f}));
    }
    if (level == 3) {
        // The booster's two shapes hang on one holder, and only the holder is listed, so a single
        // SetActive shows or hides both.
        GameObject& booster = ModelParts::Child(model, "booster", {0.0f, 0.35f, -1.5f});
        ModelParts::Add(booster, MeshShape::Prism, palette.metal, glm::vec3(0.0f), {0.5f, 1.0f, 0.5f}, kAlongZ);
        ModelParts::Add(booster, MeshShape::Frustum, palette.trim, {0.0f, 0.0f, -0.6f}, {0.55f, 0.25f, 0.55f}, kAlongZ);
        pieces.push_back(&booster);
    }
    return pieces;
}

// The side engines' upgrades: pods on the wing tips that grow longer, then gain fins.
std::vector<GameObject*> SideEngines(GameObject& model, const Palette& palette, int level) {
    std::vector<GameObject*> pieces;
    // Level 1 gives 0.9, level 2 gives 1.2 and level 3 gives 1.5.
    const float length = 0.6f + 0.3f * static_cast<float>(level);
    for (float x : {-kWingTipX, kWingTipX}) {
        GameObject& pod = ModelParts::Child(model, "pod", {x, 0.0f, kSidePodZ});
        ModelParts::Add(pod, MeshShape::Prism, palette.metal, glm::vec3(0.0f), {0.35f, length, 0.35f}, kAlongZ);
        // The nose is 0.3 long, so its centre lies half of that beyond the pod's front end: 0.45 +
        // 0.15 = 0.6 at level 1. It moves forward as the pod grows.
        ModelParts::Add(pod, MeshShape::Pyramid, palette.trim, {0.0f, 0.0f, length * 0.5f + 0.15f},
                        {0.35f, 0.3f, 0.35f}, kAlongZ);
        pieces.push_back(&pod);
        // The fins are children of the model, not of the pod, so they need their own entries in
        // the list.
        if (level == 3)
            pieces.push_back(&ModelParts::Add(model, MeshShape::Wedge, palette.hazard, {x, 0.25f, kSidePodZ - 0.3f},
                                              {0.06f, 0.4f, 0.5f}));
    }
    return pieces;
}

// Runs the given builder once per level. Each list is a complete set with its own bells or pods,
// not an addition to the level below, so showing two levels at once would draw overlapping pieces.
ModelControls::Part EnginePart(const char* name, std::vector<GameObject*> (*pieces)(GameObject&, const Palette&, int),
                               GameObject& model, const Palette& palette) {
    ModelControls::Part part;
    part.name = name;
    part.objects1 = pieces(model, palette, 1);
    part.objects2 = pieces(model, palette, 2);
    part.objects3 = pieces(model, palette, 3);
    for (auto* level : {&part.objects1, &part.objects2, &part.objects3})
        for (GameObject* piece : *level) piece->SetActive(false);
    return part;
}

// The part itself must carry a MeshRenderer, since the pointer is used unchecked; a bare holder
// object will not do.
GameObject& Translucent(GameObject& part, float alpha) {
    part.GetComponent<MeshRenderer>()->SetTint({1.0f, 1.0f, 1.0f, alpha});
    return part;
}
}  // namespace

namespace ShipModel {

ModelControls& Build(GameObject& ship, const Palette& palette, const SoundBank& sounds) {
    GameObject& model = ship.scene().CreateObject("Model", &ship);
    // Filled while inactive: the controls hide the flames when they are created.
    model.SetActive(false);
    ModelControls& controls = model.AddComponent<ModelControls>();

    TaxiModel::Add(model, palette);
    controls.parts = AddEngines(model, palette);

    // A turn of +90 degrees about z carries the flame's +y axis to -x, and -90 carries it to +x,
    // so both side flames point away from the hull.
    const glm::vec3 toLeft{0.0f, 0.0f, 90.0f}, toRight{0.0f, 0.0f, -90.0f};
    for (float x : {-kMainNacelleX, kMainNacelleX})
        controls.mainFlames.push_back(
            Flame(model, palette, {x, 0.0f, -2.1f}, ModelParts::kBackAlongZ, 0.45f, 1.0f, 2.4f));
    controls.backFlames.push_back(
        Flame(model, palette, {0.0f, 0.0f, -1.7f}, ModelParts::kBackAlongZ, 0.3f, 0.5f, 1.2f));
    controls.sideFlames.push_back(
        Flame(model, palette, {-kWingTipX - 0.2f, 0.0f, kSidePodZ}, toLeft, 0.22f, 0.4f, 1.0f, true));
    controls.sideFlames.push_back(
        Flame(model, palette, {kWingTipX + 0.2f, 0.0f, kSidePodZ}, toRight, 0.22f, 0.4f, 1.0f));
    // front() needs the flame lists filled first. One source serves both main flames and sits on
    // the left one, at x = -1.2, which the loop above adds first.
    controls.ASEngine = &EngineSound(*controls.mainFlames.front().FlameGo, "EngineAS", sounds.engineHum);
    controls.ASBoost = &EngineSound(*controls.backFlames.front().FlameGo, "BoostAS", sounds.boost);

    controls.shield = &Translucent(
        ModelParts::Add(model, MeshShape::Geosphere, palette.shield, glm::vec3(0.0f), {5.2f, 2.2f, 5.6f}), 0.3f);
    controls.shield->SetActive(false);
    GameObject& ring = ship.scene().CreateObject("MagnetRing", &model);
    constexpr int kOrbs = 10;
    for (int i = 0; i < kOrbs; ++i) {
        // Ten orbs stand 36 degrees apart on a circle of radius 3.2: i = 0 lies at x = 3.2, i = 5
        // opposite it at x = -3.2.
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / kOrbs;
        Translucent(
            ModelParts::Add(ring, MeshShape::Octahedron, palette.magnet,
                            {3.2f * PortableMath::Cos(angle), 0.0f, 3.2f * PortableMath::Sin(angle)}, glm::vec3(0.45f)),
            0.7f);
    }
    ring.SetActive(false);
    controls.magnet = &ring;

    model.SetActive(true);
    return controls;
}

// The braced list is evaluated from left to right, so the main engine's objects are also created
// first. Over the three levels it lists 2 + 4 + 5 pieces, the side engines 2 + 2 + 4.
std::vector<ModelControls::Part> AddEngines(GameObject& model, const Palette& palette) {
    return {EnginePart("main engine", MainEngine, model, palette),
            EnginePart("side engines", SideEngines, model, palette)};
}

}  // namespace ShipModel
