#pragma once

#include <vector>

#include "game/player/ModelControls.hpp"

class GameObject;
class Palette;
class SoundBank;

// The taxi's look, built from primitive shapes under the ship: hull and cockpit, the engine
// pieces of each upgrade level, the main, back and side flames, the shield bubble and the
// magnet ring, and the engine hum and boost, which sound from the nozzles while they burn.
namespace ShipModel {

// Builds the model as the last child of `ship` and returns its controls; the progress
// indicators are the HUD's to fill in.
ModelControls& Build(GameObject& ship, const Palette& palette, const SoundBank& sounds);

// The engine pieces of every level under `model`, all hidden: the main engine's, then the side
// engines'. The ship and its garage display show the same pieces.
std::vector<ModelControls::Part> AddEngines(GameObject& model, const Palette& palette);

}  // namespace ShipModel
