#include "PictureBook.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "game/content/UiStyle.hpp"

namespace {
// Signed distances in the icon's own square, (0, 0) bottom left to (1, 1) top right.
float Circle(glm::vec2 p, glm::vec2 centre, float radius) { return glm::length(p - centre) - radius; }

float RoundBox(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float radius) {
    const glm::vec2 q = glm::abs(p - centre) - half + radius;
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// A space man seen from the front: helmet, suit and backpack in one silhouette, the visor cut
// in half way so that it still reads at the size of a seat.
float Spaceman(float x, float y) {
    const glm::vec2 p(x, y);
    const float helmet = Circle(p, {0.5f, 0.68f}, 0.24f);
    const float body = RoundBox(p, {0.5f, 0.25f}, {0.25f, 0.2f}, 0.1f);
    const float pack = RoundBox(p, {0.5f, 0.33f}, {0.33f, 0.13f}, 0.06f);
    const float visor = RoundBox(p, {0.52f, 0.69f}, {0.15f, 0.09f}, 0.08f);
    const float solid = std::min({helmet, body, pack});
    const float edge = 1.5f / 64.0f;
    const float shape = std::clamp(0.5f - solid / edge, 0.0f, 1.0f);
    const float cut = std::clamp(0.5f - visor / edge, 0.0f, 1.0f);
    return shape * (1.0f - 0.55f * cut);
}

// Signed distance to the line through a and b, negative on its left (a convex outline wound
// counter-clockwise is the largest of its edges' distances).
float Edge(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 along = glm::normalize(b - a);
    return (p - a).x * along.y - (p - a).y * along.x;
}

// An arrow pointing down at what it shows the player: a broad head under a short shaft.
float ArrowDown(float x, float y) {
    const glm::vec2 p(x, y);
    const float head = std::max({Edge(p, {0.5f, 0.04f}, {0.94f, 0.5f}), Edge(p, {0.94f, 0.5f}, {0.06f, 0.5f}),
                                 Edge(p, {0.06f, 0.5f}, {0.5f, 0.04f})});
    const float shaft = RoundBox(p, {0.5f, 0.7f}, {0.14f, 0.26f}, 0.04f);
    const float edge = 1.5f / 64.0f;
    return std::clamp(0.5f - std::min(head, shaft) / edge, 0.0f, 1.0f);
}

float Dot(float x, float y) {
    const float d = glm::length(glm::vec2(x, y) - 0.5f) * 2.0f;
    const float fall = std::clamp(1.0f - d, 0.0f, 1.0f);
    return fall * fall;
}

float White(float, float) { return 1.0f; }

PictureStyle Shape(PictureStyle::Kind kind, float radius, float rim, glm::vec4 color = glm::vec4(1.0f)) {
    PictureStyle style;
    style.kind = kind;
    style.radius = radius;
    style.rim = rim;
    style.color = color;
    return style;
}
}  // namespace

PictureBook::PictureBook(Atlas& atlas) : fallback_(Shape(PictureStyle::Kind::Box, 28.0f, 0.0f)) {
    entries_.push_back({"dim", Shape(PictureStyle::Kind::Box, 0.0f, 0.0f)});
    entries_.push_back({"panel", Shape(PictureStyle::Kind::Box, 48.0f, 6.0f)});
    entries_.push_back({"button", Shape(PictureStyle::Kind::Box, 36.0f, 5.0f, UiStyle::kAction)});
    entries_.push_back({"button_hold", Shape(PictureStyle::Kind::Pill, 0.0f, 10.0f)});
    AddIcon(atlas, "spaceman", 64, Spaceman);
    AddIcon(atlas, "dot", 32, Dot);
    AddIcon(atlas, "arrow_down", 64, ArrowDown);
    AddIcon(atlas, "white", 4, White);
}

void PictureBook::AddIcon(Atlas& atlas, std::string name, int size, float (*coverage)(float, float)) {
    const std::optional<AtlasRegion> region = atlas.Reserve(size, size);
    assert(region && "the atlas has no room for the icons");
    if (!region) return;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size);
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size);
            const float value = std::clamp(coverage(u, v), 0.0f, 1.0f);
            // Icons are white, tinted when drawn; the atlas rows run bottom up like the screen.
            atlas.Set(region->x + x, region->y + y, 255, 255, 255, static_cast<std::uint8_t>(value * 255.0f + 0.5f));
        }
    PictureStyle style;
    style.kind = PictureStyle::Kind::Icon;
    style.region = *region;
    entries_.push_back({std::move(name), style});
}

const PictureStyle& PictureBook::Find(std::string_view name) const {
    for (const Entry& entry : entries_)
        if (entry.name == name) return entry.style;
    return fallback_;
}
