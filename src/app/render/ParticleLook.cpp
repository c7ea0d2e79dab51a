#include "app/render/ParticleLook.hpp"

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
    b.color = glm::vec4(color * glow, 0.0f);
    return b;
}

// Smoke covers what lies behind it, dimly: premultiplied grey, its alpha `cover`.
Billboard Smoke(glm::vec3 centre, float size, float cover) {
    Billboard b;
    b.centre = centre;
    b.size = glm::vec2(size);
    b.color = glm::vec4(glm::vec3(0.16f, 0.13f, 0.12f) * cover, cover);
    return b;
}

// Fast out, slowing down: 0 at the start, 1 at the end, and how fast it goes at `u`.
float Travel(float u) { return 1.0f - (1.0f - u) * (1.0f - u) * (1.0f - u); }
float Speed(float u) { return 3.0f * (1.0f - u) * (1.0f - u); }

// Drawn in the order they are added: the smoke first, under the fire, the sparks on top.
void Explosion(float u, glm::vec3 origin, float scale, std::vector<Billboard>& out) {
    const float fade = (1.0f - u) * (1.0f - u);
    const float travel = Travel(u);
    for (int i = 0; i < ParticleLook::kPuffs; ++i) {
        const float rise = glm::smoothstep(0.05f, 0.3f, u);  // the smoke thickens as the fire dies
        const glm::vec3 drift = Direction(i + 100) * (1.0f + 1.5f * Hash(i, 11)) * travel;
        out.push_back(Smoke(origin + drift * scale, scale * (2.5f + 7.0f * travel), 0.55f * rise * fade));
    }
    if (u < 0.5f) {
        const float burn = 1.0f - u / 0.5f;
        for (int i = 0; i < ParticleLook::kPuffs; ++i) {
            const glm::vec3 at = Direction(i + 200) * (0.6f + 1.4f * Hash(i, 12)) * travel;
            const glm::vec3 color = glm::mix(glm::vec3(1.0f, 0.35f, 0.08f), glm::vec3(1.0f, 0.8f, 0.35f), burn);
            out.push_back(Particle(origin + at * scale, scale * (3.0f + 4.0f * travel), color, burn * burn));
        }
    }
    if (u < 0.2f) {
        const float flash = 1.0f - u / 0.2f;
        out.push_back(Particle(origin, scale * (7.0f + 12.0f * u), {1.0f, 0.92f, 0.7f}, 2.0f * flash));
    }
    const glm::vec3 hot =
        glm::mix(glm::vec3(1.0f, 0.95f, 0.6f), glm::vec3(1.0f, 0.25f, 0.05f), std::min(u * 1.6f, 1.0f));
    for (int i = 0; i < ParticleLook::kSparks; ++i) {
        const glm::vec3 direction = Direction(i);
        const float speed = 4.0f + 6.0f * Hash(i, 3);
        const float size = (0.5f + 0.6f * Hash(i, 4)) * (1.0f - 0.5f * u);
        Billboard spark = Particle(origin + direction * speed * travel * scale, size * scale, hot, 1.6f * fade);
        // Drawn out along its flight, the longer the faster it still goes.
        spark.axis = direction;
        spark.size.y *= 1.0f + 2.5f * speed * Speed(u) / 10.0f;
        out.push_back(spark);
    }
    // Debris: slower embers that glow on after the sparks, tumbling as they go.
    for (int i = 0; i < ParticleLook::kEmbers; ++i) {
        const float speed = 1.5f + 2.5f * Hash(i, 13);
        const float glow = (1.0f - u) * (0.5f + 0.5f * std::cos(u * (20.0f + 10.0f * Hash(i, 14))));
        out.push_back(
            Particle(origin + Direction(i + 300) * speed * travel * scale, 0.45f * scale, {1.0f, 0.45f, 0.15f}, glow));
    }
}

void Warp(float u, glm::vec3 origin, float scale, std::vector<Billboard>& out) {
    for (int i = 0; i < 24; ++i) {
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
    const float length = duration > 0.0f ? duration : 1.0f;
    float u = playTime / length;
    u = loop ? u - std::floor(u) : std::clamp(u, 0.0f, 1.0f);
    if (kind == "explosion")
        Explosion(u, origin, scale, out);
    else if (kind == "warp")
        Warp(u, origin, scale, out);
    else
        Sparkles(playTime, origin, scale, out);
}

}  // namespace ParticleLook
