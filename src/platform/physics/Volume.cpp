#include "platform/physics/Volume.hpp"

#include <cmath>
#include <string>

#include "platform/core/Log.hpp"
#include "platform/scene/Scene.hpp"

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
