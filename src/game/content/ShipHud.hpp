#pragma once

class GameObject;

// The ship's part of the HUD: the limit line the finger's point never goes below, and one
// progress ring per power-up in a column under the multiplier.
namespace ShipHud {

// Builds them under `canvas` and hands them to the scene's ship controller and its model.
void Build(GameObject& canvas);

}  // namespace ShipHud
