#include "platform/scene/Transform.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/Euler.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"

glm::vec3 Transform::LocalEulerAngles() const { return Euler::FromQuat(localRotation_); }

void Transform::SetLocalEulerAngles(glm::vec3 degrees) {
    localRotation_ = Euler::ToQuat(degrees);
    Turned();
}

namespace {
// An axis scaled to zero yields 0 here, where a plain division would put an infinity or NaN into
// the stored local position.
glm::vec3 SafeDivide(glm::vec3 value, glm::vec3 by) {
    for (int i = 0; i < 3; ++i) value[i] = by[i] != 0.0f ? value[i] / by[i] : 0.0f;
    return value;
}
}  // namespace

glm::vec3 Pose::Unapply(glm::vec3 world) const {
    return SafeDivide(glm::inverse(rotation) * (world - position), scale);
}

// Parent first, in the order of products the pose has always been composed in: the same pose
// comes out to the last bit (but for the sign of a zero), so play stays as it was recorded. The
// rotation and scale are composed only when they may have changed: here, or above since this
// pose last turned (stamps only grow, so a parent that turned later has the larger stamp).
const Pose& Transform::Refresh() const {
    bool turned = localTurned_;
    if (parent_) {
        const Pose& above = parent_->World();
        turned |= parent_->turnStamp_ > turnStamp_;
        // A parent that turns and scales nothing (a holder that only moves, as the lane's do)
        // leaves every value as it was (but for the sign of a zero): skip its products.
        if (parent_->TurnsOrScales()) {
            world_.position = above.Apply(localPosition_);
            if (turned) {
                world_.rotation = above.rotation * localRotation_;
                world_.scale = above.scale * localScale_;
            }
        } else {
            world_.position = above.position + localPosition_;
            if (turned) {
                world_.rotation = localRotation_;
                world_.scale = localScale_;
            }
        }
        parentStamp_ = parent_->stamp_;
    } else {
        world_ = {localPosition_, localRotation_, localScale_};
        parentStamp_ = 0;
    }
    localChanged_ = false;
    localMoved_ = false;
    stamp_ = owner_.scene().NewPoseStamp();
    if (turned) {
        turnStamp_ = stamp_;
        turnsOrScales_ = kUnknown;
        localTurned_ = false;
        localScaled_ = false;
    }
    return world_;
}

const Pose& Transform::ParentPose() const {
    static const Pose top;
    return parent_ ? parent_->World() : top;
}

glm::mat4 Transform::LocalToWorld() const {
    const Pose& pose = World();
    return glm::translate(glm::mat4(1.0f), pose.position) * glm::mat4_cast(pose.rotation) *
           glm::scale(glm::mat4(1.0f), pose.scale);
}

void Transform::SetPosition(glm::vec3 position) { SetLocalPosition(ParentPose().Unapply(position)); }

void Transform::SetRotation(const glm::quat& rotation) {
    SetLocalRotation(glm::inverse(ParentPose().rotation) * rotation);
}

glm::vec3 Transform::EulerAngles() const { return Euler::FromQuat(Rotation()); }

void Transform::SetEulerAngles(glm::vec3 degrees) { SetRotation(Euler::ToQuat(degrees)); }

void Transform::Translate(glm::vec3 offset, Space space) {
    // Only the parent's rotation and scale matter for a move; its position drops out, and so do
    // they when they are the identity.
    const Pose& parent = ParentPose();
    glm::vec3 local = space == Space::Self ? localRotation_ * offset : offset;
    if (parent_ && parent_->TurnsOrScales()) {
        const glm::vec3 world = space == Space::Self ? parent.rotation * local : offset;
        local = SafeDivide(glm::inverse(parent.rotation) * world, parent.scale);
    }
    SetLocalPosition(localPosition_ + local);
}

void Transform::Rotate(glm::vec3 degrees, Space space) { Rotate(Euler::ToQuat(degrees), space); }

void Transform::Rotate(const glm::quat& turn, Space space) {
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * turn);
    else
        SetRotation(turn * Rotation());
}

glm::vec3 Transform::InverseTransformDirection(glm::vec3 world) const { return glm::inverse(Rotation()) * world; }
