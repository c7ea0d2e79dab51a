#pragma once

class GameObject;
class Palette;

// The space taxi's body, built from primitive shapes under `parent`: the ship in the lane and
// its display in the garage look the same.
namespace TaxiModel {

void Add(GameObject& parent, const Palette& palette);

}  // namespace TaxiModel
