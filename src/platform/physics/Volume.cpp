/*
 * Keeps a volume's world shape and bounds for the trigger world and reports its creation,
 * activation and destruction there. Replace and Settle both go through PlaceAt, which records the
 * scale and turn stamp that Follow compares next time. WorldShape and WorldBounds place into
 * locals instead, so asking leaves the kept state alone.
 */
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

void Volume::Replace(const Pose& pose, std::uint64_t turn) {
    PlaceAt(pose, turn);
    // Widened a hair: the exact bounds, rounded, must never stick out of these.
    reach_ = Shapes::ReachOf(shape_) * (1.0f + 1e-5f);
}

void Volume::Settle() {
    if (exact_) {
        // While exact_ holds, the object has at most moved since the last placing, so only the
        // shape's centre can lag behind the bounds.
        const glm::vec3 center = bounds_.center;
        std::visit([center](auto& shape) { shape.center = center; }, shape_);
        return;
    }
    Transform::Stamps stamps;
    const Pose& pose = transform().WorldPose(stamps);
    // reach_ needs no update here: it depends on the scale, and Follow sends a new scale through
    // Replace.
    PlaceAt(pose, stamps.turn);
}

void Volume::PlaceAt(const Pose& pose, std::uint64_t turn) {
    Place(pose, shape_, bounds_);
    placedScale_ = pose.scale;
    turnStamp_ = turn;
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
    // A length of -2 is taken as 2; NaN and either infinity become 0.
    const float usable = std::isfinite(length) ? -length : 0.0f;
    Log::Line(std::string(what) + " " + std::to_string(length) + " is not usable, taking " + std::to_string(usable));
    return usable;
}
