#pragma once

#include "game/level/LevelGeneration.hpp"
#include "platform/render/MaterialLibrary.hpp"
#include "platform/scene/Template.hpp"

class Material;

// The tutorial's markers: a beacon over each lesson's space man and over each lesson's station.
// A marker goes away by itself when the ship touches it or once it has passed the ship. The
// recipes point into this object, which must outlive every scene that uses them.
class TutorialMarks {
public:
    TutorialMarks();
    TutorialMarks(const TutorialMarks&) = delete;
    TutorialMarks& operator=(const TutorialMarks&) = delete;

    // Hands the tutorial stage its marker templates.
    void Equip(LevelGeneration::Tutorial& tutorial) const;

    const Template& SpaceMan() const { return spaceMan_; }
    const Template& Station() const { return station_; }

private:
    MaterialLibrary materials_;  // first: the recipes draw with it
    Material& glow_;
    Template spaceMan_;
    Template station_;
};
