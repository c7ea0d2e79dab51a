/*
 * Works out the sky's rotation from a start angle and the time since SetMove(true), through
 * settings that OnStart must have found first.
 */
#include "game/level/SkyBoxController.hpp"

#include "platform/core/Random.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/RenderSettings.hpp"
#include "platform/scene/Scene.hpp"

void SkyBoxController::OnStart() {
    settings_ = scene().FindComponent<RenderSettings>();
    settings_->SetSky(skyBoxMats[0]);
}

Material& SkyBoxController::Sky() const { return *settings_->Sky(); }

void SkyBoxController::FrameStep() {
    if (!stop) Sky().SetFloat("_Rotation", startRot - speed * (Time().Now() - startCountTime));
}

void SkyBoxController::SetMove(bool what) {
    stop = !what;
    // Takes the present angle as the new start, so time spent stopped causes no jump.
    if (what) {
        startRot = Sky().GetFloat("_Rotation");
        startCountTime = Time().Now();
    }
}

void SkyBoxController::Restart() {
    if (++count == 5) SetSkyBox();
}

// The draw can pick the sky already in use.
void SkyBoxController::SetSkyBox() {
    settings_->SetSky(skyBoxMats[static_cast<std::size_t>(Rand().Range(0, static_cast<int>(skyBoxMats.size())))]);
    count = 0;
}
