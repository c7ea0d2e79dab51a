/*
 * Keeps each pose relative to its parent and works out world values by climbing the parents again
 * on each call, so a read costs more the deeper the object sits. World getters go through
 * WorldPose; world setters undo ParentPose first, so only the local fields are ever written.
 */
#include "platform/scene/Transform.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/Euler.hpp"
#include "platform/scene/GameObject.hpp"

const Transform* Transform::ParentTransform() const {
    const GameObject* parent = owner_.Parent();
    return parent ? &parent->transform() : nullptr;
}

glm::vec3 Transform::LocalEulerAngles() const { return Euler::FromQuat(localRotation_); }

void Transform::SetLocalEulerAngles(glm::vec3 degrees) { localRotation_ = Euler::ToQuat(degrees); }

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

Pose Transform::WorldPose() const {
    const Transform* parent = ParentTransform();
    if (!parent) return {localPosition_, localRotation_, localScale_};
    const Pose above = parent->WorldPose();
    // Under an unrotated parent at x 10 with scale 2, a local x of 3 lands at 10 + 2 * 3 = 16.
    return {above.Apply(localPosition_), above.rotation * localRotation_, above.scale * localScale_};
}

Pose Transform::ParentPose() const {
    const Transform* parent = ParentTransform();
    // A root gets the identity pose, so the setters need no case of their own for it.
    return parent ? parent->WorldPose() : Pose{};
}

glm::mat4 Transform::LocalToWorld() const {
    const Pose pose = WorldPose();
    return glm::translate(glm::mat4(1.0f), pose.position) * glm::mat4_cast(pose.rotation) *
           glm::scale(glm::mat4(1.0f), pose.scale);
}

glm::vec3 Transform::Position() const { return WorldPose().position; }

void Transform::SetPosition(glm::vec3 position) { localPosition_ = ParentPose().Unapply(position); }

glm::quat Transform::Rotation() const { return WorldPose().rotation; }

void Transform::SetRotation(const glm::quat& rotation) {
    // Normalizing keeps rounding errors from piling up over many small turns.
    localRotation_ = glm::normalize(glm::inverse(ParentPose().rotation) * rotation);
}

glm::vec3 Transform::EulerAngles() const { return Euler::FromQuat(Rotation()); }

void Transform::SetEulerAngles(glm::vec3 degrees) { SetRotation(Euler::ToQuat(degrees)); }

void Transform::Translate(glm::vec3 offset, Space space) {
    // Only the parent's rotation and scale matter for a move; its position drops out.
    const Pose parent = ParentPose();
    const glm::vec3 world = space == Space::Self ? parent.rotation * (localRotation_ * offset) : offset;
    // The offset counts in world units: under a parent scaled by 2, moving by 4 adds 2 to the
    // local position.
    localPosition_ += SafeDivide(glm::inverse(parent.rotation) * world, parent.scale);
}

void Transform::Rotate(glm::vec3 degrees, Space space) {
    const glm::quat turn = Euler::ToQuat(degrees);
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * turn);
    else
        SetRotation(turn * Rotation());
}

glm::vec3 Transform::InverseTransformDirection(glm::vec3 world) const { return glm::inverse(Rotation()) * world; }
