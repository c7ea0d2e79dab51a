#pragma once

#include <array>

#include "platform/render/MaterialLibrary.hpp"

class Material;

// Every material of the scene, made once. Colours are chosen to read at phone size against a
// dark sky: hazards warm and dull, things to take bright and cool. Materials that give off light
// of their own (flames, shots, pickups, lights) say how much in "_Emission", from 0 to 1.
class Palette {
    MaterialLibrary library_;  // first: the references below point into it

public:
    Palette();
    Palette(const Palette&) = delete;
    Palette& operator=(const Palette&) = delete;

    Material& hull;
    Material& cockpit;
    Material& rock;
    Material& metal;
    Material& hazard;
    Material& trim;  // dark accents on the ship and the machines
    Material& cash;
    Material& shield;
    Material& magnet;
    Material& scoreMult;
    Material& station;
    Material& stationLight;
    Material& suit;
    Material& helmet;
    Material& visor;
    Material& planet;
    Material& ringedPlanet;
    Material& farScenery;  // the planets' rings and moons: as dull as the planets, unlike the lane's
    Material& flame;
    Material& engineGlow;  // the hot inside of a nozzle
    Material& shot;
    Material& warpPlane;
    std::array<Material*, 3> skies{};
};
