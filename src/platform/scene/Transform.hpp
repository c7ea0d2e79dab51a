#pragma once

#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Prefetch.hpp"

class GameObject;

enum class Space { Self, World };

// A world pose as position, rotation and per-axis scale (no shear: a parent that is both
// rotated and scaled unevenly is treated as if its scale applied along its child's axes).
struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};

    glm::vec3 Apply(glm::vec3 local) const { return position + rotation * (scale * local); }
    glm::vec3 Unapply(glm::vec3 world) const;
};

// The pose of one scene object, relative to its parent. World values follow the chain of parents,
// so moving a holder moves everything under it at once. They are kept from one call to the next
// and worked out again only when this object's own pose, or one above it, has changed since: a
// read checks the stamps up the chain (a few loads per level) and a move costs nothing until then.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    glm::vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(glm::vec3 position) {
        localPosition_ = position;
        localChanged_ = true;
        localMoved_ = true;
    }
    glm::quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& rotation) {
        localRotation_ = glm::normalize(rotation);
        Turned();
    }
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 degrees);
    glm::vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(glm::vec3 scale) {
        localScale_ = scale;
        localScaled_ = true;
        Turned();
    }

    // A pose that has only turned since it was last worked out keeps its position.
    glm::vec3 Position() const { return Current(true) ? world_.position : Refresh().position; }
    void SetPosition(glm::vec3 position);
    glm::quat Rotation() const { return World().rotation; }
    void SetRotation(const glm::quat& rotation);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(glm::vec3 degrees);
    glm::vec3 LossyScale() const { return World().scale; }
    // Valid until this object or one above it changes.
    const Pose& WorldPose() const { return World(); }
    glm::mat4 LocalToWorld() const;
    // The same, with numbers that change whenever the world pose may have, and whenever its
    // rotation or scale may have: what is derived from the pose (a volume's world shape) keeps
    // them to know when to derive again, and whether a move alone will do.
    struct Stamps {
        std::uint64_t pose = 0;
        std::uint64_t turn = 0;
    };
    const Pose& WorldPose(Stamps& stamps) const {
        const Pose& pose = World();
        stamps = {stamp_, turnStamp_};
        return pose;
    }
    // The same for a pass that needs the world position and whether the pose turned: when all
    // that changed since is this object's own rotation, `turnPending` is set and the position
    // and stamps are those of the pose last worked out (its rotation is not worked out, and not
    // to be read); otherwise it is a WorldPose.
    const Pose& WorldPosition(Stamps& stamps, bool& turnPending) const {
        turnPending = localTurned_ && !localScaled_ && Current(true);
        if (!turnPending) return WorldPose(stamps);
        stamps = {stamp_, turnStamp_};
        return world_;
    }

    // Moves by `offset`, read in the object's own axes (Space::Self) or the world's.
    void Translate(glm::vec3 offset, Space space = Space::Self);
    // Turns by Euler angles about the object's own axes (Space::Self) or the world's.
    void Rotate(glm::vec3 degrees, Space space = Space::Self);
    // Turns by a rotation about the object's own axes (Space::Self) or the world's; for a turn
    // made once and applied every frame, without working out its sines each time.
    void Rotate(const glm::quat& turn, Space space = Space::Self);

    // Asks the memory for this pose ahead of a pass that will read it.
    void AskForLines() const { ::AskForLines(this, sizeof *this); }

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 InverseTransformDirection(glm::vec3 world) const;

private:
    friend class GameObject;

    const Pose& World() const { return Current(false) ? world_ : Refresh(); }
    // Whether world_ still holds: nothing changed here (but its own rotation, when only the
    // position is asked for: that leaves the position as it was) and every level up the chain
    // was worked out from the value the level above holds now.
    bool Current(bool positionOnly) const {
        if (positionOnly ? localMoved_ : localChanged_) return false;
        for (const Transform* at = this;;) {
            if (!at->parent_) return at->parentStamp_ == 0;
            if (at->parentStamp_ != at->parent_->stamp_) return false;
            at = at->parent_;
            if (at->localChanged_) return false;
        }
    }
    const Pose& Refresh() const;
    // Of world_, which must be current.
    bool TurnsOrScales() const {
        if (turnsOrScales_ == kUnknown)
            turnsOrScales_ =
                world_.rotation != glm::quat(1.0f, 0.0f, 0.0f, 0.0f) || world_.scale != glm::vec3(1.0f) ? kYes : kNo;
        return turnsOrScales_ == kYes;
    }
    void Turned() {
        localChanged_ = true;
        localTurned_ = true;
    }
    const Pose& ParentPose() const;
    // Set by the owner when it moves under another object (null: the top of the scene).
    void SetParent(const Transform* parent) {
        parent_ = parent;
        localTurned_ = true;
        localScaled_ = true;
    }

    // In the order a read of the world pose looks at them: whether it is current first, so that a
    // pass over many objects (the trigger pass) touches as few cache lines of each as it can.
    GameObject& owner_;
    const Transform* parent_ = nullptr;
    mutable bool localChanged_ = true;  // the local pose, since world_ was worked out
    mutable bool localMoved_ = true;    // the local position, since then
    mutable bool localTurned_ = true;   // the local rotation or scale, or the parent, since then
    mutable bool localScaled_ = true;   // the local scale or the parent, since then
    // Whether world_'s rotation or scale is other than the identity, worked out when a child
    // first asks after world_ changes.
    enum Known : std::uint8_t { kUnknown, kNo, kYes };
    mutable Known turnsOrScales_ = kUnknown;
    // The stamp (unique in the scene) of the world pose as last worked out and the parent's stamp
    // it was worked out from (0 at the top); the stamp of the last refresh that may have changed
    // the world rotation or scale.
    mutable std::uint64_t stamp_ = 0;
    mutable std::uint64_t parentStamp_ = 0;
    mutable std::uint64_t turnStamp_ = 0;
    mutable Pose world_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
};
