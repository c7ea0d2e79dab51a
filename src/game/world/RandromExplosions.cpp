#include "game/world/RandromExplosions.hpp"

#include <glm/geometric.hpp>

#include "game/world/DestroyEffect.hpp"
#include "platform/core/Random.hpp"
#include "platform/physics/BoxVolume.hpp"
#include "platform/scene/Scene.hpp"

void RandromExplosions::OnCreate() {
    bc = gameObject().GetComponent<BoxVolume>();
    for (int i = 0; i < poolCount; ++i) {
        GameObject& effect = scene().InstantiateInactive(*explosion, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
        effect.SetParent(holder);
        effect.transform().SetPosition(glm::vec3(0.0f));
        effect.GetComponent<DestroyEffect>()->Init();
    }
}

void RandromExplosions::OnActivate() { nextSpawnTime = Time().Now() + Rand().Range(minDelayToSpawn, maxDelayToSpawn); }

void RandromExplosions::FrameStep() {
    if (Time().Now() < nextSpawnTime) return;
    const int count = Rand().Range(minSpawn, maxSpawn);
    for (int i = 0; i < count; ++i) {
        if (holder->ChildCount() == 0) return;  // the rest of the burst comes next frame
        const glm::vec3 point = RandomPointInside();
        GameObject& effect = holder->Child(0);
        effect.SetParent(gameHolder);
        effect.transform().SetPosition(point);
        effect.SetActive(true);
        effect.GetComponent<DestroyEffect>()->Run();
    }
    nextSpawnTime = Time().Now() + Rand().Range(minDelayToSpawn, maxDelayToSpawn);
}

glm::vec3 RandromExplosions::RandomPointInside() {
    // A turned box fills only part of its bounds, so a candidate may miss it; a source that
    // keeps missing (a fixed script) must not hang the frame: after that many misses the
    // volume's nearest point will do.
    constexpr int kDraws = 32;
    const Bounds bounds = bc->WorldBounds();
    const glm::vec3 lo = bounds.Min(), hi = bounds.Max();
    glm::vec3 candidate{0.0f};
    for (int draw = 0; draw < kDraws; ++draw) {
        candidate = {Rand().Range(lo.x, hi.x), Rand().Range(lo.y, hi.y), Rand().Range(lo.z, hi.z)};
        const glm::vec3 offset = bc->ClosestPoint(candidate) - candidate;
        if (glm::dot(offset, offset) < 0.00001f * 0.00001f) return candidate;
    }
    return bc->ClosestPoint(candidate);
}
