#pragma once

#include <vector>

#include <glm/vec2.hpp>

class Camera;
class GameObject;
class Volume;

// What a player sees of the lane in one frame: every object the camera shows that matters to the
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

    // Sees what `camera` sees of its scene.
    explicit LaneView(const Camera& camera);

    // Looks again; `deltaTime` is the game time since the last look. Speeds are measured over at
    // least a millisecond: across a shorter time, rounding in the positions would swamp them.
    void Update(float deltaTime);
    const std::vector<Seen>& Objects() const { return seen_; }

private:
    void Walk(const GameObject& object);
    void Add(Kind kind, const Volume& volume, bool spins);
    glm::vec2 VelocityOf(const Volume& volume, glm::vec2 center) const;

    const Camera& camera_;
    float sinceTracked_ = 0.0f;  // game time since the positions speeds are measured from
    bool retrack_ = false;
    // The screen's edges on the ship's plane: x of its sides, z of its bottom and top.
    glm::vec2 screenMin_{0.0f};
    glm::vec2 screenMax_{0.0f};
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
