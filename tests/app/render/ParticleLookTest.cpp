/*
 * Samples the particles Emit puts out for a named effect at chosen times, and checks how far they
 * spread, how they blend and when they vanish. Each call is given the time, duration, looping
 * flag, centre and scale, so the tests compare lists from separate calls.
 */
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "app/render/ParticleLook.hpp"

namespace {
const glm::vec3 kCentre{2.0f, 0.0f, 30.0f};

std::vector<Billboard> Explosion(float t, float scale = 1.0f) {
    std::vector<Billboard> out;
    ParticleLook::Emit("explosion", t, 1.5f, false, kCentre, scale, out);
    return out;
}

float Farthest(const std::vector<Billboard>& particles) {
    float most = 0.0f;
    for (const Billboard& b : particles) most = std::max(most, glm::length(b.centre - kCentre));
    return most;
}
}  // namespace

TEST(ParticleLook, AnExplosionFliesOutFromItsCentreGlowingUnderSmokeAndIsGoneByItsEnd) {
    EXPECT_EQ(Farthest(Explosion(0.0f)), 0.0f);
    const float early = Farthest(Explosion(0.3f)), late = Farthest(Explosion(1.2f));
    EXPECT_GT(early, 0.5f);
    EXPECT_GT(late, early);
    // At a fixed time the distance from the centre grows in proportion to the scale.
    EXPECT_NEAR(Farthest(Explosion(1.2f, 3.0f)), 3.0f * late, 1e-3f) << "a bigger object, a bigger burst";
    int glowing = 0, covering = 0;
    for (const Billboard& b : Explosion(0.3f)) {
        // With premultiplied colour, zero alpha adds light without hiding what is behind, so alpha
        // tells the sparks from the smoke.
        if (b.color.a == 0.0f && b.color.r > 0.1f) ++glowing;
        if (b.color.a > 0.0f) {
            ++covering;
            EXPECT_LE(glm::max(b.color.r, glm::max(b.color.g, b.color.b)), b.color.a)
                << "smoke is dim and premultiplied";
        }
    }
    EXPECT_GE(glowing, ParticleLook::kSparks) << "sparks add light";
    EXPECT_GT(covering, 0) << "smoke covers";
    // Particles may still be in the list at the end; black with zero alpha is enough to be unseen.
    for (const Billboard& b : Explosion(1.5f)) EXPECT_LT(b.color.r + b.color.g + b.color.b + b.color.a, 1e-4f);
}

TEST(ParticleLook, ALoopingEffectLooksTheSameEveryDuration) {
    std::vector<Billboard> first, second;
    ParticleLook::Emit("warp", 0.3f, 2.0f, true, kCentre, 1.0f, first);
    // 4.3 is two whole passes of 2.0 after 0.3, so the same phase.
    ParticleLook::Emit("warp", 4.3f, 2.0f, true, kCentre, 1.0f, second);
    ASSERT_EQ(first.size(), second.size());
    ASSERT_FALSE(first.empty());
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_NEAR(glm::length(first[i].centre - second[i].centre), 0.0f, 1e-3f);
}
