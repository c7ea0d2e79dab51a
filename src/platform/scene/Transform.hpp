#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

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

// The pose of one scene object, relative to its parent. World values are derived on demand
// from the chain of parents, so moving a holder moves everything under it at once.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    glm::vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(glm::vec3 position) { localPosition_ = position; }
    glm::quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& rotation) { localRotation_ = glm::normalize(rotation); }
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 degrees);
    glm::vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(glm::vec3 scale) { localScale_ = scale; }

    glm::vec3 Position() const;
    void SetPosition(glm::vec3 position);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& rotation);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(glm::vec3 degrees);
    glm::vec3 LossyScale() const { return WorldPose().scale; }
    Pose WorldPose() const;
    glm::mat4 LocalToWorld() const;

    // Moves by `offset`, read in the object's own axes (Space::Self) or the world's.
    void Translate(glm::vec3 offset, Space space = Space::Self);
    // Turns by Euler angles about the object's own axes (Space::Self) or the world's.
    void Rotate(glm::vec3 degrees, Space space = Space::Self);

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 InverseTransformDirection(glm::vec3 world) const;

private:
    const Transform* ParentTransform() const;
    Pose ParentPose() const;

    GameObject& owner_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
};
