#pragma once

#include <cstdint>
#include <cstring>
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
    explicit Volume(glm::vec3 center) : centered_(center == glm::vec3(0.0f)), center_(center) {}

    // The volume in world space and its bounds, where its object stands at `pose` (its world
    // pose); written in place, as the trigger world keeps them in the volume.
    virtual void Place(const Pose& pose, Shape& shape, Bounds& bounds) const = 0;
    // The centre in world space at the object's world pose. A volume centred on its object's
    // origin (most are) takes the pose's position as it is: turning and scaling a zero offset
    // adds nothing to it but the sign of a zero.
    glm::vec3 WorldCenter(const Pose& pose) const { return centered_ ? pose.position : pose.Apply(center_); }
    // After a change of size: the shape the trigger world keeps is out of date.
    void Reshaped() {
        poseStamp_ = 0;
        turnStamp_ = 0;
        placed_ = false;
        exact_ = false;
    }
    // A size or radius as designers may set it: a negative one counts by its magnitude, one that
    // is not a number becomes 0; either is logged.
    static float UsableLength(float length, std::string_view what);

private:
    friend class TriggerWorld;

    // Brings the kept bounds to the object's world pose. A pose that has only moved since the
    // last one (its turn stamp is the same) moves the bounds alone: the exact shape's centre is
    // the bounds' one and catches up in Settle, as the shape is needed only by the few volumes
    // that come near. One that has also turned (a spinning pickup) gets bounds that hold however
    // it is turned, and its exact shape waits for Settle too.
    void Follow(const Pose& pose, const Transform::Stamps& stamps) {
        poseStamp_ = stamps.pose;
        if (stamps.turn != turnStamp_) {
            // Compared bit for bit, asked of every turning volume in every pass: a scale that
            // differs only in the sign of a zero works the same shape out again.
            if (!placed_ || std::memcmp(&pose.scale, &placedScale_, sizeof placedScale_) != 0)
                return Replace(pose, stamps.turn);
            bounds_.extents = glm::vec3(reach_);
            exact_ = false;
            turnStamp_ = stamps.turn;
        }
        bounds_.center = WorldCenter(pose);
    }
    // The same for an object whose own rotation alone has changed since its pose was last worked
    // out (`pose`: its position and scale hold, its rotation is not to be read): bounds that hold
    // however it is turned, about where it stands, so that the rotation is worked out once, when
    // it is next read. False when that will not do (a new scale): the caller follows the whole
    // pose instead. The pose's next turn stamp is taken as a turn again.
    bool FollowTurn(const Pose& pose, std::uint64_t poseStamp) {
        if (std::memcmp(&pose.scale, &placedScale_, sizeof placedScale_) != 0) return false;
        poseStamp_ = poseStamp;
        bounds_.extents = glm::vec3(reach_);
        exact_ = false;
        turnStamp_ = 0;
        bounds_.center = pose.position;
        return true;
    }
    // Works out the exact shape, its bounds and its reach anew: the first time, or at a new scale.
    void Replace(const Pose& pose, std::uint64_t turn);
    // Makes the exact shape and bounds those of the pose Follow last had.
    void Settle();
    void PlaceAt(const Pose& pose, std::uint64_t turn);

    // What the trigger pass reads of every volume in play, together after the component's own.
    bool enabled_ = true;
    bool joined_ = false;          // to the trigger world
    bool listed_ = false;          // among the trigger world's volumes that may be in play
    bool placed_ = false;          // shape_ and reach_ worked out at placedScale_
    bool exact_ = false;           // bounds_ are those of shape_, not the loose ones
    bool centered_;                // center_ is the origin: asked every pass, known when made
    float reach_ = 0.0f;           // how far from its centre the shape reaches, however it is turned
    std::uint64_t poseStamp_ = 0;  // the object's world stamps bounds_ follow
    std::uint64_t turnStamp_ = 0;
    std::uint64_t bodyVersion_ = 0;  // the world's bodies and parents that body_ was found among
    const GameObject* body_ = nullptr;
    Bounds bounds_;

    // Read only when the volume turns or comes near another.
    glm::vec3 placedScale_{1.0f};
    glm::vec3 center_;
    Shape shape_;
    std::uint64_t serial_ = 0;  // order of joining the world: the order of callbacks in a pass
};
