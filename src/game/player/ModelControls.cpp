/*
 * Turns calls from the ship's other parts into visible pieces, flame lengths, volumes and
 * indicators. Each flame group has a flag that mirrors what is shown, so Enable and Disable calls
 * can be repeated every frame and touch the objects only on a change. The Change calls stretch
 * flames without looking at those flags, and the one for the main flames also sets the engine
 * volume. The three power-ups share SetPowerUp.
 */
#include "game/player/ModelControls.hpp"

#include <algorithm>
#include <string>

#include "platform/audio/SoundSource.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/ProgressIndicator.hpp"

namespace {
void SetAll(const std::vector<GameObject*>& objects, bool active) {
    for (GameObject* object : objects) object->SetActive(active);
}
}  // namespace

// With StartScaleY 1, maxMult 2 and a range of 0 to 10, a value of 5 gives 1 + 5 * 1 / 10 = 1.5,
// and 15 gives 2.5.
void ModelControls::Flame::ChangeScale(float value, float min, float max) {
    glm::vec3 scale = FlameGo->transform().LocalScale();
    // An empty range would stretch the flame to infinity; it keeps its resting length instead.
    scale.y = max == min ? StartScaleY : StartScaleY + (value - min) * (maxMult - StartScaleY) / (max - min);
    FlameGo->transform().SetLocalScale(scale);
}

// Everything is hidden before the chosen list is shown, so a piece that belongs to several levels
// still ends up visible.
void ModelControls::Part::Enable(int num) {
    SetAll(objects1, false);
    SetAll(objects2, false);
    SetAll(objects3, false);
    const std::vector<GameObject*>* shown = num == 1   ? &objects1
                                            : num == 2 ? &objects2
                                            : num == 3 ? &objects3
                                                       : nullptr;
    if (shown) SetAll(*shown, true);
}

// Hides the flames directly, because the Disable methods return early while their flags are false
// and would leave flames that the scene starts as active.
void ModelControls::OnCreate() {
    ShowFlames(mainFlames, false);
    ShowFlames(backFlames, false);
    ShowFlames(sideFlames, false);
    mainFlamesEnabled = backFlamesEnabled = sideLeftFlamesEnabled = sideRightFlamesEnabled = false;
}

void ModelControls::SetupEngines(int engine, int type) {
    // The negative test has to come before the cast to size_t, which would turn -1 into a huge
    // index.
    if (engine < 0 || engine >= static_cast<int>(parts.size())) {
        Log::Line("ship model has no engine " + std::to_string(engine));
        return;
    }
    parts[static_cast<std::size_t>(engine)].Enable(type);
}

void ModelControls::EnableMainFlames() {
    if (mainFlamesEnabled) return;
    mainFlamesEnabled = true;
    ShowFlames(mainFlames, true);
}

void ModelControls::DisableMainFlames() {
    if (!mainFlamesEnabled) return;
    mainFlamesEnabled = false;
    ShowFlames(mainFlames, false);
    // EnableMainFlames doesn't bring the sound back; the next ChangeMainFlames call sets the
    // volume again.
    ASEngine->SetVolume(0.0f);
}

void ModelControls::EnableBackFlames() {
    if (backFlamesEnabled) return;
    backFlamesEnabled = true;
    ShowFlames(backFlames, true);
}

void ModelControls::DisableBackFlames() {
    if (!backFlamesEnabled) return;
    backFlamesEnabled = false;
    ShowFlames(backFlames, false);
}

// Going straight from right to left needs no disable in between: the loop shows one side and hides
// the other, and the two flags are never both true.
void ModelControls::EnableLeftSideFlames() {
    if (sideLeftFlamesEnabled) return;
    sideLeftFlamesEnabled = true;
    sideRightFlamesEnabled = false;
    for (Flame& flame : sideFlames) flame.FlameGo->SetActive(flame.isLeft);
}

void ModelControls::EnableRightSideFlames() {
    if (sideRightFlamesEnabled) return;
    sideLeftFlamesEnabled = false;
    sideRightFlamesEnabled = true;
    for (Flame& flame : sideFlames) flame.FlameGo->SetActive(!flame.isLeft);
}

void ModelControls::DisableSideFlames() {
    if (!sideLeftFlamesEnabled && !sideRightFlamesEnabled) return;
    sideLeftFlamesEnabled = sideRightFlamesEnabled = false;
    ShowFlames(sideFlames, false);
}

void ModelControls::ChangeMainFlames(float value, float min, float max) {
    ScaleFlames(mainFlames, value, min, max);
    // Unlike the flame length, the volume share is clamped, and an empty range gives silence.
    // Halfway through the range, the default maximum of 0.3 gives 0.15.
    const float f = min == max ? 0.0f : std::clamp((value - min) / (max - min), 0.0f, 1.0f);
    ASEngine->SetVolume(engineMaxVolume * f);
}

void ModelControls::ChangeBackFlames(float value, float min, float max) { ScaleFlames(backFlames, value, min, max); }

void ModelControls::ChangeSideFlames(float value, float min, float max) { ScaleFlames(sideFlames, value, min, max); }

void ModelControls::MovementVelocity(float delta) {
    // Silent up to a speed of 5 and at full volume from 25; a speed of 15 gives half.
    ASBoost->SetVolume(boostMaxVolume * std::clamp((delta - 5.0f) / 20.0f, 0.0f, 1.0f));
}

void ModelControls::SetShield(bool what, float dur) { SetPowerUp(*shieldProgressor, shield, what, dur); }

void ModelControls::SetMagnet(bool what, float dur) { SetPowerUp(*magnetProgressor, magnet, what, dur); }

// The score multiplier has no visual on the ship, only its indicator.
void ModelControls::SetScoreMult(bool what, float dur) { SetPowerUp(*scoreMultProgressor, nullptr, what, dur); }

void ModelControls::ShowFlames(std::vector<Flame>& flames, bool on) {
    for (Flame& flame : flames) flame.FlameGo->SetActive(on);
}

void ModelControls::ScaleFlames(std::vector<Flame>& flames, float value, float min, float max) {
    for (Flame& flame : flames) flame.ChangeScale(value, min, max);
}

void ModelControls::SetPowerUp(ProgressIndicator& progressor, GameObject* visual, bool what, float dur) {
    if (what) {
        progressor.SetDuration(dur);
        progressor.AnimateTo(1.0f);
    } else {
        // Stopped before the value is cleared, so a running animation can't write over the zero.
        progressor.Stop();
        progressor.SetValue(0.0f);
    }
    if (visual) visual->SetActive(what);
}
