#pragma once

#include <utility>
#include <vector>

#include <glm/vec2.hpp>

class Camera;
class GameObject;
class Volume;

// What a player sees of the lane in one frame: every object on screen that matters to the
// flight, with its footprint on the ship's plane (x across, z along the lane) and how fast it
// moves there, judged from where it was in the frame before.
class LaneView {
public:
    enum class Kind { Obstacle, SpaceMan, Cash, Station, WarpStation, Shield, Magnet, ScoreMult };

    struct Seen {
        Kind kind;
        glm::vec2 center;      // (x, z)
        glm::vec2 halfExtent;  // (x, z)
        glm::vec2 velocity;    // units per second
    };

    // `lanes` are the holders whose active subtrees hold the lane's objects.
    LaneView(const Camera& camera, std::vector<const GameObject*> lanes);

    // Looks again; `deltaTime` is the game time since the last look. Speeds are measured over at
    // least a millisecond: across a shorter time, rounding in the positions would swamp them.
    void Update(float deltaTime);
    const std::vector<Seen>& Objects() const { return seen_; }

private:
    void Walk(const GameObject& object);
    void Add(Kind kind, const Volume& volume, bool spins);
    glm::vec2 VelocityOf(const Volume& volume, glm::vec2 center) const;

    const Camera& camera_;
    std::vector<const GameObject*> lanes_;
    float sinceTracked_ = 0.0f;  // game time since the positions speeds are measured from
    bool retrack_ = false;
    float screenTopZ_ = 0.0f;
    std::vector<Seen> seen_;
    // Where each volume was last frame and how fast it went, sorted by volume for lookup.
    struct Track {
        const Volume* volume;
        glm::vec2 center;
        glm::vec2 velocity;
    };
    std::vector<Track> tracks_;
    std::vector<Track> nextTracks_;
};
