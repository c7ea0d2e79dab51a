#pragma once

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
    Shape WorldShape() const;
    Bounds WorldBounds() const;
    // The point of the volume nearest to a world point: the point itself when it lies inside.
    glm::vec3 ClosestPoint(glm::vec3 point) const { return Shapes::ClosestPoint(WorldShape(), point); }

    void OnCreate() final;
    void OnActivate() final;
    void OnDestroy() final;

protected:
    explicit Volume(glm::vec3 center) : center_(center), centered_(center == glm::vec3(0.0f)) {}

    // The volume in world space and its bounds, where its object stands at `pose` (its world
    // pose); written in place, as the trigger world keeps them in the volume.
    virtual void Place(const Pose& pose, Shape& shape, Bounds& bounds) const = 0;
    // The centre in world space at the object's world pose. A volume centred on its object's
    // origin (most are) takes the pose's position as it is: turning and scaling a zero offset
    // adds nothing to it but the sign of a zero.
    glm::vec3 WorldCenter(const Pose& pose) const { return centered_ ? pose.position : pose.Apply(center_); }
    // After a change of size: the shape the trigger world keeps is out of date.
    void Reshaped() {
        shapeStamp_ = 0;
        placed_ = false;
        exact_ = false;
    }
    // A size or radius as designers may set it: a negative one counts by its magnitude, one that
    // is not a number becomes 0; either is logged.
    static float UsableLength(float length, std::string_view what);

private:
    friend class TriggerWorld;

    // Brings the kept shape and bounds to the object's world pose. A pose that has only moved
    // since the last one moves them without turning them anew: the shapes' centres are
    // WorldCenter, as Place works them out, and their bounds share the centre. One that has also
    // turned (a spinning pickup) gets bounds that hold however it is turned, and its exact shape
    // waits for Settle: most turned volumes meet nothing in the pass.
    void Follow(const Pose& pose);
    // Works out the exact shape and bounds at the pose Follow last had, if it put them off.
    void Settle() {
        if (!exact_) PlaceAt(transform().WorldPose());
    }
    void PlaceAt(const Pose& pose);

    bool enabled_ = true;
    bool joined_ = false;  // to the trigger world
    bool listed_ = false;  // among the trigger world's volumes that may be in play
    bool placed_ = false;  // shape_ worked out at placedRotation_ and placedScale_
    bool exact_ = false;   // shape_ and bounds_ are those of the pose Follow last had
    glm::vec3 center_;
    bool centered_;  // center_ is the origin: asked every pass, known when made

    // Kept by the trigger world between passes, in the order a pass reads them.
    std::uint64_t shapeStamp_ = 0;   // the object's world stamp that shape_ was worked out at
    std::uint64_t bodyVersion_ = 0;  // the world's bodies and parents that body_ was found among
    const GameObject* body_ = nullptr;
    Bounds bounds_;
    float reach_ = 0.0f;  // how far from its centre the shape reaches, however it is turned
    glm::quat placedRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 placedScale_{1.0f};
    Shape shape_;
    std::uint64_t serial_ = 0;  // order of joining the world: the order of callbacks in a pass
};
