#pragma once

#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// One camera-facing square of the world: a particle or a sprite. The colour is premultiplied;
// an alpha of 0 adds the colour (glowing particles), 1 covers what lies behind. Its height runs
// along the screen's up, or along `axis` seen on the screen where that is set (a streak).
struct Billboard {
    glm::vec3 centre{0.0f};
    glm::vec2 size{1.0f};
    glm::vec4 color{1.0f};
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{1.0f};
    glm::vec3 axis{0.0f};
};

// How each kind of particle effect looks at a moment of its play: "explosion" is a white flash, a
// fireball that cools from yellow to red, sparks streaking out from the centre and slowing,
// embers that glow on after them, and smoke that thickens as the fire dies, spreads and thins,
// all gone by the effect's end; "warp" streams bright blue streaks towards the ship (-z); any other kind twinkles
// as a cloud of sparkles. Looping effects repeat their look every duration. The particles of one
// effect are the same at the same moment (no random state), so a replay looks alike.
namespace ParticleLook {

inline constexpr int kSparks = 28;
inline constexpr int kPuffs = 7;  // of smoke, and of fire
inline constexpr int kEmbers = 10;

// Adds the effect's billboards; `scale` is its object's size, 1 for the content's own.
void Emit(std::string_view kind, float playTime, float duration, bool loop, glm::vec3 origin, float scale,
          std::vector<Billboard>& out);

}  // namespace ParticleLook
