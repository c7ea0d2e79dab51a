#pragma once

#include <deque>
#include <vector>

#include "platform/scene/Template.hpp"

class LaneTemplates;
class Palette;

// The recipes of the asteroid, warp and battle stages: asteroids, warp shots, the warp space man
// and station, battle obstacles (static, and movable with or without a lifetime), battle scenery
// and far-off battles. Some build on the lane's own recipes, which must outlive them.
class StageTemplates {
public:
    StageTemplates(const Palette& palette, const LaneTemplates& lane);
    StageTemplates(const StageTemplates&) = delete;
    StageTemplates& operator=(const StageTemplates&) = delete;

    const std::vector<const Template*>& Asteroids() const { return asteroids_; }
    const Template& WarpShot() const { return *warpShot_; }
    const Template& WarpSpaceMan() const { return *warpSpaceMan_; }
    const Template& WarpStation() const { return *warpStation_; }
    const std::vector<const Template*>& BattleStatics() const { return battleStatics_; }
    const std::vector<const Template*>& BattleMovables() const { return battleMovables_; }
    const std::vector<const Template*>& BattleScenery() const { return battleScenery_; }
    const std::vector<const Template*>& FarBattles() const { return farBattles_; }

private:
    const Template& Keep(Template recipe);

    std::deque<Template> recipes_;
    std::vector<const Template*> asteroids_;
    const Template* warpShot_;
    const Template* warpSpaceMan_;
    const Template* warpStation_;
    std::vector<const Template*> battleStatics_;
    std::vector<const Template*> battleMovables_;
    std::vector<const Template*> battleScenery_;
    std::vector<const Template*> farBattles_;
};
