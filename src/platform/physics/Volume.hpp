#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/physics/Shapes.hpp"
#include "platform/scene/Component.hpp"

// A trigger volume on a scene object: it meets the volumes of moving bodies (see Body) and the
// components of its object hear of it through OnTriggerEnter, OnTriggerStay and OnTriggerExit.
// It joins the scene's trigger world when its object is first active and leaves it when the
// object is destroyed.
class Volume : public Component {
public:
    // A disabled volume meets nothing; its current contacts end in the next trigger pass.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    // The volume's centre in the object's own frame.
    glm::vec3 Center() const { return center_; }

    // The volume in world space, from the object's pose at the time of the call.
    virtual Shape WorldShape() const = 0;
    Bounds WorldBounds() const { return Shapes::BoundsOf(WorldShape()); }
    // The point of the volume nearest to a world point: the point itself when it lies inside.
    glm::vec3 ClosestPoint(glm::vec3 point) const { return Shapes::ClosestPoint(WorldShape(), point); }

    void OnCreate() final;
    void OnDestroy() final;

protected:
    // The object's world pose in one walk up its parents; exact while no parent is both turned
    // and scaled unevenly (as Transform::LossyScale).
    struct Pose {
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale;

        glm::vec3 Apply(glm::vec3 local) const { return position + rotation * (scale * local); }
    };

    explicit Volume(glm::vec3 center) : center_(center) {}

    Pose WorldPose() const;
    // A size or radius as designers may set it: a negative one counts by its magnitude, one that
    // is not a number becomes 0; either is logged.
    static float UsableLength(float length, std::string_view what);

private:
    friend class TriggerWorld;

    glm::vec3 center_;
    bool enabled_ = true;
    std::uint64_t serial_ = 0;  // order of joining the world: the order of callbacks in a pass
    std::size_t slot_ = 0;      // place in the world's list
};
