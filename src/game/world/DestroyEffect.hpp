#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/scene/Component.hpp"

class ParticleEffect;
class SoundClip;
class SoundSource;

// One pooled explosion: a particle burst with a random explosion sound, returned to its holder
// six seconds after it went off.
class DestroyEffect : public Component {
public:
    void Init();
    void Run();
    void Restart();

    std::vector<const SoundClip*> clips;
    GameObject* startT = nullptr;
    glm::vec3 startPos{0.0f};
    ParticleEffect* ps = nullptr;
    SoundSource* AS = nullptr;
};
