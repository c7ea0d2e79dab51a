/*
 * Ties a volume to its scene's trigger world for its lifetime and gives shapes their world pose
 * and checked sizes. The pose is composed afresh on each call.
 */
#include "platform/physics/Volume.hpp"

#include <cmath>
#include <string>

#include "platform/core/Log.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"

void Volume::OnCreate() { scene().Triggers().Add(*this); }

void Volume::OnDestroy() { scene().Triggers().Remove(*this); }

Volume::Pose Volume::WorldPose() const {
    const Transform& own = transform();
    Pose pose{own.LocalPosition(), own.LocalRotation(), own.LocalScale()};
    // Works outward from the object, each parent scaling, then turning, then shifting the result:
    // local x 1 under a parent with scale 2 and x 3 ends at 5.
    for (const GameObject* parent = gameObject().Parent(); parent; parent = parent->Parent()) {
        const Transform& up = parent->transform();
        pose.position = up.LocalRotation() * (up.LocalScale() * pose.position) + up.LocalPosition();
        pose.rotation = up.LocalRotation() * pose.rotation;
        pose.scale = up.LocalScale() * pose.scale;
    }
    return pose;
}

// For example -3 gives 3, while NaN and both infinities give 0.
float Volume::UsableLength(float length, std::string_view what) {
    if (std::isfinite(length) && length >= 0.0f) return length;
    const float usable = std::isfinite(length) ? -length : 0.0f;
    Log::Line(std::string(what) + " " + std::to_string(length) + " is not usable, taking " + std::to_string(usable));
    return usable;
}
