#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include <glm/vec3.hpp>

#include "platform/physics/Shapes.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Transform.hpp"

class GameObject;

// A trigger volume on a scene object: it meets the volumes of moving bodies (see Body) and the
// components of its object hear of it through OnTriggerEnter, OnTriggerStay and OnTriggerExit.
// It joins the scene's trigger world when its object is first active and leaves it when the
// object is destroyed.
class Volume : public Component {
public:
    // A disabled volume meets nothing; its current contacts end in the next trigger pass.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // The volume's centre in the object's own frame.
    glm::vec3 Center() const { return center_; }

    // The volume in world space, from the object's pose at the time of the call.
    Shape WorldShape() const { return ShapeAt(transform().WorldPose()); }
    Bounds WorldBounds() const { return Shapes::BoundsOf(WorldShape()); }
    // The point of the volume nearest to a world point: the point itself when it lies inside.
    glm::vec3 ClosestPoint(glm::vec3 point) const { return Shapes::ClosestPoint(WorldShape(), point); }

    void OnCreate() final;
    void OnActivate() final;
    void OnDestroy() final;

protected:
    explicit Volume(glm::vec3 center) : center_(center) {}

    // The volume where its object stands at `pose` (its world pose).
    virtual Shape ShapeAt(const Pose& pose) const = 0;
    // After a change of size: the shape the trigger world keeps is out of date.
    void Reshaped() { shapeStamp_ = 0; }
    // A size or radius as designers may set it: a negative one counts by its magnitude, one that
    // is not a number becomes 0; either is logged.
    static float UsableLength(float length, std::string_view what);

private:
    friend class TriggerWorld;

    glm::vec3 center_;
    bool enabled_ = true;
    bool joined_ = false;       // to the trigger world
    bool listed_ = false;       // among the trigger world's volumes that may be in play
    std::uint64_t serial_ = 0;  // order of joining the world: the order of callbacks in a pass

    // Kept by the trigger world between passes.
    std::uint64_t shapeStamp_ = 0;   // the object's world stamp that shape_ was worked out at
    std::uint64_t bodyVersion_ = 0;  // the world's bodies and parents that body_ was found among
    const GameObject* body_ = nullptr;
    Shape shape_;
    Bounds bounds_;
};
