#pragma once

#include <deque>
#include <vector>

#include "platform/scene/Template.hpp"

class Palette;
class SoundBank;

// The recipes of everything that flies down the lane: obstacle groups (some with destroyable
// rocks and cash inside), the power-up pickups, the space man, the station, the explosion.
// Recipes keep references to the palette and the sound bank, which must outlive them.
class LaneTemplates {
public:
    LaneTemplates(const Palette& palette, const SoundBank& sounds);
    LaneTemplates(const LaneTemplates&) = delete;
    LaneTemplates& operator=(const LaneTemplates&) = delete;

    const std::vector<const Template*>& ObstacleGroups() const { return obstacleGroups_; }
    const Template& SpaceMan() const { return *spaceMan_; }
    const Template& Station() const { return *station_; }
    const Template& Explosion() const { return *explosion_; }
    const Template& Shield() const { return *shield_; }
    const Template& Magnet() const { return *magnet_; }
    const Template& ScoreMult() const { return *scoreMult_; }
    const Template& Planet() const { return *planet_; }

private:
    const Template& Keep(Template recipe);

    std::deque<Template> recipes_;  // stable addresses
    std::vector<const Template*> obstacleGroups_;
    const Template* spaceMan_;
    const Template* station_;
    const Template* explosion_;
    const Template* shield_;
    const Template* magnet_;
    const Template* scoreMult_;
    const Template* planet_;
};
