#include "game/content/Palette.hpp"

#include "game/content/UiStyle.hpp"
#include "platform/render/Material.hpp"

namespace {
Material& Colored(MaterialLibrary& library, const char* name, glm::vec4 color) {
    Material& material = library.Add(name);
    material.SetColor("_Color", color);
    return material;
}

// Gives off light of its own colour (0 to 1) and glows; pickups beat to catch the eye, flames
// flicker. Only the picture moves: what they touch stays as it is.
Material& Glowing(Material& material, float emission, float pulse = 0.0f, float flicker = 0.0f) {
    material.SetFloat("_Emission", emission);
    material.SetFloat("_Pulse", pulse);
    material.SetFloat("_Flicker", flicker);
    return material;
}

// Far scenery: the picture fades it out before it passes under the HUD along the top.
Material& Scenery(Material& material) {
    material.SetFloat("_Scenery", 1.0f);
    return material;
}

// A sky is drawn from its two colours: the deep tone and the nebula glow.
Material& Sky(MaterialLibrary& library, const char* name, glm::vec4 deep, glm::vec4 glow) {
    // Going through Colored puts the deep tone in "_Color"; the glow goes in "_Tint".
    Material& material = Colored(library, name, deep);
    material.SetColor("_Tint", glow);
    material.SetFloat("_Rotation", 0.0f);
    return material;
}
}  // namespace

Palette::Palette()
    : hull(Colored(library_, "hull", {0.95f, 0.78f, 0.15f, 1.0f})),
      cockpit(Glowing(Colored(library_, "cockpit", {0.35f, 0.8f, 1.0f, 1.0f}), 0.25f)),
      rock(Colored(library_, "rock", {0.55f, 0.42f, 0.36f, 1.0f})),
      metal(Colored(library_, "metal", {0.5f, 0.55f, 0.62f, 1.0f})),
      hazard(Colored(library_, "hazard", {0.85f, 0.25f, 0.2f, 1.0f})),
      trim(Colored(library_, "trim", {0.22f, 0.26f, 0.36f, 1.0f})),
      // The power-ups in the lane in the colours of their rings on the HUD.
      cash(Glowing(Colored(library_, "cash", {0.3f, 1.0f, 0.45f, 1.0f}), 0.6f, 1.0f)),
      shield(Glowing(Colored(library_, "shield", UiStyle::kShield), 0.7f, 1.0f)),
      magnet(Glowing(Colored(library_, "magnet", UiStyle::kMagnet), 0.75f, 1.0f)),
      scoreMult(Glowing(Colored(library_, "scoreMult", UiStyle::kScoreMult), 0.7f, 1.0f)),
      station(Colored(library_, "station", {0.75f, 0.78f, 0.85f, 1.0f})),
      stationLight(Glowing(Colored(library_, "stationLight", {0.4f, 1.0f, 0.9f, 1.0f}), 0.9f, 0.4f)),
      suit(Colored(library_, "suit", {1.0f, 0.55f, 0.1f, 1.0f})),
      helmet(Colored(library_, "helmet", {0.92f, 0.93f, 0.97f, 1.0f})),
      visor(Glowing(Colored(library_, "visor", {0.2f, 0.9f, 1.0f, 1.0f}), 0.5f)),
      // The scenery far below reads as far: darker and greyer than anything that can hit the ship.
      planet(Scenery(Colored(library_, "planet", {0.2f, 0.23f, 0.34f, 1.0f}))),
      ringedPlanet(Scenery(Colored(library_, "ringedPlanet", {0.32f, 0.27f, 0.24f, 1.0f}))),
      farScenery(Scenery(Colored(library_, "farScenery", {0.22f, 0.22f, 0.26f, 1.0f}))),
      flame(Glowing(Colored(library_, "flame", {1.0f, 0.6f, 0.2f, 0.9f}), 1.0f, 0.0f, 1.0f)),
      engineGlow(Glowing(Colored(library_, "engineGlow", {1.0f, 0.7f, 0.3f, 1.0f}), 1.0f)),
      shot(Glowing(Colored(library_, "shot", {1.0f, 0.35f, 0.85f, 1.0f}), 1.0f)),
      // A deep indigo ground, dark enough for the warp's violet light and bright enough to see
      // its shots and men against.
      warpPlane(Colored(library_, "warpPlane", {0.07f, 0.05f, 0.2f, 0.0f})) {
    skies = {&Sky(library_, "sky_violet", {0.03f, 0.02f, 0.08f, 1.0f}, {0.45f, 0.2f, 0.6f, 1.0f}),
             &Sky(library_, "sky_teal", {0.01f, 0.04f, 0.06f, 1.0f}, {0.1f, 0.5f, 0.55f, 1.0f}),
             &Sky(library_, "sky_ember", {0.06f, 0.02f, 0.02f, 1.0f}, {0.6f, 0.25f, 0.1f, 1.0f})};
}
