#include "game/content/TutorialMarks.hpp"

#include "game/content/ModelParts.hpp"
#include "game/level/Tutorial.hpp"
#include "game/world/Destroy.hpp"
#include "platform/physics/SphereVolume.hpp"
#include "platform/render/Material.hpp"
#include "platform/scene/Scene.hpp"

namespace {
// An arrow pointing down at the spot from `height` above it, a shaft over a broad head, and a
// ring of radius `size` on the lane round it: a sign to fly there, not a thing in the way. The
// ship touching its volume, as wide as the ring, takes the marker away.
Template Beacon(const char* name, Material& glow, float size, float height) {
    return {name,
            [&glow, size, height](GameObject& root) {
                root.AddComponent<SphereVolume>(size);
                root.AddComponent<Destroy>().trigger = true;
                ModelParts::Add(root, MeshShape::Cone, glow, {0.0f, height, 0.0f}, {1.6f, 2.0f, 1.6f},
                                {180.0f, 0.0f, 0.0f});
                ModelParts::Add(root, MeshShape::Cylinder, glow, {0.0f, height + 2.0f, 0.0f}, {0.6f, 2.4f, 0.6f});
                ModelParts::Add(root, MeshShape::Torus, glow, {0.0f, -0.4f, 0.0f}, {2.0f * size, 1.0f, 2.0f * size});
            },
            true};
}

Material& Glow(MaterialLibrary& library) {
    Material& glow = library.Add("tutorialMark");
    glow.SetColor("_Color", {0.4f, 1.0f, 0.75f, 0.95f});
    return glow;
}
}  // namespace

TutorialMarks::TutorialMarks()
    : glow_(Glow(materials_)),
      // The man's marker is as wide as the man's own pickup volume: it goes as he is taken.
      spaceMan_(Beacon("SpaceManMark", glow_, 1.5f, 4.5f)),
      station_(Beacon("StationMark", glow_, 3.5f, 8.0f)) {}

void TutorialMarks::Equip(LevelGeneration::Tutorial& tutorial) const {
    tutorial.markSpaceMan = &spaceMan_;
    tutorial.markStation = &station_;
}
