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

glm::mat4 Transform::LocalToWorld() const {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1.0f), localScale_);
    const Transform* parent = ParentTransform();
    return parent ? parent->LocalToWorld() * local : local;
}

glm::vec3 Transform::Position() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(glm::vec3 position) {
    const Transform* parent = ParentTransform();
    localPosition_ = parent ? parent->InverseTransformPoint(position) : position;
}

glm::quat Transform::Rotation() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const glm::quat& rotation) {
    const Transform* parent = ParentTransform();
    localRotation_ = glm::normalize(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

glm::vec3 Transform::EulerAngles() const { return Euler::FromQuat(Rotation()); }

void Transform::SetEulerAngles(glm::vec3 degrees) { SetRotation(Euler::ToQuat(degrees)); }

glm::vec3 Transform::LossyScale() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->LossyScale() * localScale_ : localScale_;
}

void Transform::Translate(glm::vec3 offset, Space space) {
    const glm::vec3 world = space == Space::Self ? TransformDirection(offset) : offset;
    SetPosition(Position() + world);
}

void Transform::Rotate(glm::vec3 degrees, Space space) {
    const glm::quat turn = Euler::ToQuat(degrees);
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * turn);
    else
        SetRotation(turn * Rotation());
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
    return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(glm::inverse(LocalToWorld()) * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::InverseTransformDirection(glm::vec3 world) const {
    return glm::inverse(Rotation()) * world;
}
