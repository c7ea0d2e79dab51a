/*
 * Plays one borrowed explosion and hands itself back. Init records the parent and world position
 * that Restart restores, so it has to run once the effect is parked and before the first Run.
 */
#include "game/world/DestroyEffect.hpp"

#include "platform/audio/SoundSource.hpp"
#include "platform/core/Random.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "platform/scene/GameObject.hpp"

void DestroyEffect::Init() {
    startT = gameObject().Parent();
    startPos = transform().Position();
    ps = gameObject().GetComponent<ParticleEffect>();
    AS = gameObject().GetComponent<SoundSource>();
}

void DestroyEffect::Run() {
    // The upper bound is exclusive, so clips must hold at least one entry.
    AS->SetClip(clips[static_cast<std::size_t>(Rand().Range(0, static_cast<int>(clips.size())))]);
    AS->Play();
    ps->Play();
    Schedule("Restart", 6.0f, [this] { Restart(); });
}

void DestroyEffect::Restart() {
    gameObject().SetParent(startT);
    transform().SetPosition(startPos);
    gameObject().SetActive(false);
}
