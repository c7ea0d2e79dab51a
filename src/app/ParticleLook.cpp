/*
 * Appends the billboards for one moment of an effect, worked out afresh from the play time. Emit
 * turns that time into progress from 0 to 1 for the explosion and the warp, while the sparkles
 * take the raw time. Particles get their traits from hashes of their index, with a separate salt
 * for each trait, so a particle keeps its traits from frame to frame.
 */
#include "ParticleLook.hpp"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace {
float Hash(int i, int salt) {
    const float h = std::sin(static_cast<float>(i) * 12.9898f + static_cast<float>(salt) * 78.233f) * 43758.5453f;
    return h - std::floor(h);
}

// Equal steps of height cover equal areas of a sphere, so an even z and an even angle spread the
// directions evenly. The height goes into y.
glm::vec3 Direction(int i) {
    const float z = Hash(i, 1) * 2.0f - 1.0f;
    const float angle = Hash(i, 2) * glm::two_pi<float>();
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), z, r * std::sin(angle)};
}

Billboard Particle(glm::vec3 centre, float size, glm::vec3 color, float glow) {
    Billboard b;
    b.centre = centre;
    b.size = glm::vec2(size);
    // With alpha at 0 the colour is only added, so a glow of 0 makes the particle invisible.
    b.color = glm::vec4(color * glow, 0.0f);
    return b;
}

void Explosion(float u, glm::vec3 origin, float scale, std::vector<Billboard>& out) {
    const float fade = (1.0f - u) * (1.0f - u);
    if (u < 0.25f) {
        // The flash lasts for the first quarter: at u = 0.125 it is at half strength and 7.25
        // times the scale in size.
        const float flash = 1.0f - u / 0.25f;
        out.push_back(Particle(origin, scale * (6.0f + 10.0f * u), {1.0f, 0.85f, 0.5f}, 1.5f * flash));
    }
    // Halfway through, the sparks have covered 0.875 of their way and the fade is down to 0.25.
    const float travel = 1.0f - (1.0f - u) * (1.0f - u) * (1.0f - u);  // fast out, slowing down
    const glm::vec3 color =
        glm::mix(glm::vec3(1.0f, 0.95f, 0.6f), glm::vec3(1.0f, 0.25f, 0.05f), std::min(u * 1.6f, 1.0f));
    for (int i = 0; i < ParticleLook::kSparks; ++i) {
        const float speed = 3.0f + 5.0f * Hash(i, 3);
        const float size = (1.0f + 1.4f * Hash(i, 4)) * (1.0f - 0.5f * u);
        out.push_back(Particle(origin + Direction(i) * speed * travel * scale, size * scale, color, 1.5f * fade));
    }
}

void Warp(float u, glm::vec3 origin, float scale, std::vector<Billboard>& out) {
    for (int i = 0; i < 24; ++i) {
        // Each streak starts at its own point of the cycle and runs from z = 30 to -10; the sine
        // glow is 0 at both ends, which hides the jump back.
        const float phase = std::fmod(u + Hash(i, 5), 1.0f);
        const glm::vec3 at(Hash(i, 6) * 24.0f - 12.0f, Hash(i, 7) * 4.0f - 2.0f, 40.0f * (1.0f - phase) - 10.0f);
        Billboard b =
            Particle(origin + at * scale, 0.5f * scale, {0.6f, 0.8f, 1.0f}, std::sin(phase * glm::pi<float>()));
        b.size.y *= 6.0f;  // a streak along the screen's up, which is the lane's forward
        out.push_back(b);
    }
}

void Sparkles(float t, glm::vec3 origin, float scale, std::vector<Billboard>& out) {
    for (int i = 0; i < 12; ++i) {
        const float twinkle = 0.5f + 0.5f * std::sin(t * (4.0f + 3.0f * Hash(i, 8)) + Hash(i, 9) * 6.28f);
        out.push_back(
            Particle(origin + Direction(i) * (0.5f + Hash(i, 10)) * scale, 0.4f * scale, glm::vec3(1.0f), twinkle));
    }
}
}  // namespace

namespace ParticleLook {

void Emit(std::string_view kind, float playTime, float duration, bool loop, glm::vec3 origin, float scale,
          std::vector<Billboard>& out) {
    // A duration of zero or less counts as 1, which avoids dividing by zero.
    const float length = duration > 0.0f ? duration : 1.0f;
    float u = playTime / length;
    // At time 5 of duration 2, a looping effect is at 0.5; one that does not loop is held at 1,
    // where an explosion's sparks have no glow left.
    u = loop ? u - std::floor(u) : std::clamp(u, 0.0f, 1.0f);
    if (kind == "explosion")
        Explosion(u, origin, scale, out);
    else if (kind == "warp")
        Warp(u, origin, scale, out);
    else
        Sparkles(playTime, origin, scale, out);
}

}  // namespace ParticleLook
