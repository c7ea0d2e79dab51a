#include "platform/physics/Volume.hpp"

#include <cmath>
#include <string>
#include <variant>

#include "platform/core/Log.hpp"
#include "platform/scene/Scene.hpp"

Shape Volume::WorldShape() const {
    Shape shape;
    Bounds bounds;
    Place(transform().WorldPose(), shape, bounds);
    return shape;
}

Bounds Volume::WorldBounds() const {
    Shape shape;
    Bounds bounds;
    Place(transform().WorldPose(), shape, bounds);
    return bounds;
}

namespace {
// Equal, as glm's == has it, without a branch per component: asked of every volume in every pass.
bool Same(glm::vec3 a, glm::vec3 b) { return (a.x == b.x) & (a.y == b.y) & (a.z == b.z); }
bool Same(const glm::quat& a, const glm::quat& b) { return (a.x == b.x) & (a.y == b.y) & (a.z == b.z) & (a.w == b.w); }
}  // namespace

void Volume::Follow(const Pose& pose) {
    if (placed_ && Same(pose.scale, placedScale_)) {
        const glm::vec3 center = WorldCenter(pose);
        if (Same(pose.rotation, placedRotation_)) {
            std::visit([center](auto& shape) { shape.center = center; }, shape_);
            if (exact_) {
                bounds_.center = center;
                return;
            }
        }
        bounds_ = {center, glm::vec3(reach_)};
        exact_ = false;
        return;
    }
    PlaceAt(pose);
    // Widened a hair: the exact bounds, rounded, must never stick out of these.
    reach_ = Shapes::ReachOf(shape_) * (1.0f + 1e-5f);
}

void Volume::PlaceAt(const Pose& pose) {
    Place(pose, shape_, bounds_);
    placedRotation_ = pose.rotation;
    placedScale_ = pose.scale;
    placed_ = true;
    exact_ = true;
}

void Volume::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (enabled && joined_) scene().Triggers().Wake(*this);
}

void Volume::OnCreate() { scene().Triggers().Add(*this); }

void Volume::OnActivate() { scene().Triggers().Wake(*this); }

void Volume::OnDestroy() { scene().Triggers().Remove(*this); }

float Volume::UsableLength(float length, std::string_view what) {
    if (std::isfinite(length) && length >= 0.0f) return length;
    const float usable = std::isfinite(length) ? -length : 0.0f;
    Log::Line(std::string(what) + " " + std::to_string(length) + " is not usable, taking " + std::to_string(usable));
    return usable;
}
