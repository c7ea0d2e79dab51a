/*
 * A pooled pickup that shows one of its child models at random and drifts to the player while the
 * magnet is on. Init must come before the first activation, since it fills the model and animation
 * lists that OnActivate draws from. Disable hands the object back to its holder once it is behind
 * the despawn line.
 */
#include "game/world/SpaceMan.hpp"

#include <algorithm>

#include <glm/geometric.hpp>

#include "game/core/GameInfo.hpp"
#include "platform/core/PortableMath.hpp"
#include "platform/core/Random.hpp"
#include "platform/physics/SphereVolume.hpp"
#include "platform/render/AnimationController.hpp"
#include "platform/scene/GameObject.hpp"

namespace {
// Turns the direction of `from` toward that of `to` by the fraction t of the angle between
// them, while the length goes linearly from |from| to |to|.
glm::vec3 Slerp(glm::vec3 from, glm::vec3 to, float t) {
    const float fromLength = glm::length(from), toLength = glm::length(to);
    const float length = fromLength + (toLength - fromLength) * t;
    // A vector this short has no usable direction, so the ends are blended in a straight line.
    if (fromLength < 1e-6f || toLength < 1e-6f) return from + (to - from) * t;
    const glm::vec3 a = from / fromLength, b = to / toLength;
    const float cosine = std::clamp(glm::dot(a, b), -1.0f, 1.0f);
    const float angle = PortableMath::Acos(cosine);
    if (angle < 1e-5f) return a * length;
    glm::vec3 normal = b - a * cosine;  // b's part square to a, in the plane of the turn
    if (glm::dot(normal, normal) < 1e-12f) {
        // Opposite directions: any axis square to a will do.
        normal = glm::cross(a, std::abs(a.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0));
    }
    normal = glm::normalize(normal);
    const float turned = angle * t;
    // Halfway from (2, 0, 0) to (0, 4, 0) the turn is 45 degrees and the length 3, giving about
    // (2.12, 2.12, 0).
    return (a * PortableMath::Cos(turned) + normal * PortableMath::Sin(turned)) * length;
}
}  // namespace

void SpaceMan::Init() {
    count = static_cast<int>(gameObject().ChildCount());
    // The parent at this moment is where Disable returns the object, so Init has to run while it
    // is parked.
    startT = gameObject().Parent();
    sc = gameObject().GetComponent<SphereVolume>();
    mans.clear();
    anims.clear();
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        mans.push_back(&gameObject().Child(i));
        anims.push_back(mans.back()->GetComponent<AnimationController>());
    }
}

void SpaceMan::OnActivate() {
    curMan = Rand().Range(0, count);
    mans[static_cast<std::size_t>(curMan)]->SetActive(true);
    anims[static_cast<std::size_t>(curMan)]->Play(states[static_cast<std::size_t>(Rand().Range(0, 3))]);
    enable = true;
}

void SpaceMan::OnDeactivate() {
    if (curMan < count) mans[static_cast<std::size_t>(curMan)]->SetActive(false);
}

void SpaceMan::FrameStep() {
    if (enable && transform().Position().z <= -15.0f) Disable();
}

void SpaceMan::Disable() {
    gameObject().SetParent(startT);
    enable = false;
    gameObject().SetActive(false);
}

void SpaceMan::OnTriggerStay(Volume& other) {
    if (GameInfo.magnetOn && other.gameObject().CompareTag("Player")) Magnet(other.gameObject());
}

void SpaceMan::Magnet(GameObject& playerPos) {
    const glm::vec3 p = transform().Position();
    const glm::vec3 q = playerPos.transform().Position();
    const float r = sc->WorldBounds().extents.z;
    float f = 0.0f;
    // A radius of 10 would divide by zero; it leaves f at 0, so no pull. With radius 2 and
    // distance 6, c is 0.5 and f is 1; within the radius the pull stops.
    if (r != 10.0f) {
        const float c = (glm::length(p - q) - r) / (10.0f - r);
        f = c < 0.0f ? 0.0f : 2.0f * std::min(c, 1.0f);
    }
    const float t = std::clamp(f * Time().deltaTime, 0.0f, 1.0f);
    // Both positions are turned as vectors from the world origin, so the path can bend.
    transform().SetPosition(Slerp(p, q, t));
}
