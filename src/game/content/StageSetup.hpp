#pragma once

class Canvas;
class DirectionalLight;
class LevelGeneration;
class Palette;
class StageTemplates;

// Sets up the asteroid, warp and battle stages: their pools and level holders, the warp's dark
// plane, light colour and effects, and the asteroid field's alert bar on the HUD.
namespace StageSetup {

void Build(LevelGeneration& lg, const StageTemplates& templates, const Palette& palette, Canvas& canvas,
           DirectionalLight& sun, int poolScale = 1);

}  // namespace StageSetup
