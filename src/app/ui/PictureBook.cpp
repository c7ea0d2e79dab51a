#include "app/ui/PictureBook.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "game/content/UiParts.hpp"
#include "game/content/UiStyle.hpp"

namespace {
// Signed distances in the icon's own square, (0, 0) bottom left to (1, 1) top right.
float Circle(glm::vec2 p, glm::vec2 centre, float radius) { return glm::length(p - centre) - radius; }

float RoundBox(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float radius) {
    const glm::vec2 q = glm::abs(p - centre) - half + radius;
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// Coverage of a shape given by its signed distance, with an edge soft over a pixel and a half
// of a 64-pixel icon.
float Fill(float distance) { return std::clamp(0.5f - distance / (1.5f / 64.0f), 0.0f, 1.0f); }

// A space man seen from the front: helmet, suit and backpack in one silhouette, the visor cut
// in half way so that it still reads at the size of a seat.
float Spaceman(float x, float y) {
    const glm::vec2 p(x, y);
    const float helmet = Circle(p, {0.5f, 0.68f}, 0.24f);
    const float body = RoundBox(p, {0.5f, 0.25f}, {0.25f, 0.2f}, 0.1f);
    const float pack = RoundBox(p, {0.5f, 0.33f}, {0.33f, 0.13f}, 0.06f);
    const float visor = RoundBox(p, {0.52f, 0.69f}, {0.15f, 0.09f}, 0.08f);
    return Fill(std::min({helmet, body, pack})) * (1.0f - 0.55f * Fill(visor));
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
    return Fill(std::min(head, shaft));
}

// Distance to a stroke from a to b, `radius` thick on each side.
float Stroke(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius) {
    const glm::vec2 along = b - a;
    const float t = std::clamp(glm::dot(p - a, along) / glm::dot(along, along), 0.0f, 1.0f);
    return glm::length(p - a - along * t) - radius;
}

// The hold screen's service icons, one silhouette each that reads at the size of a caption.
// Share: three nodes, the first passing to the other two.
float ShareIcon(float x, float y) {
    const glm::vec2 p(x, y);
    const glm::vec2 from{0.26f, 0.5f}, up{0.74f, 0.8f}, down{0.74f, 0.2f};
    const float nodes = std::min({Circle(p, from, 0.14f), Circle(p, up, 0.14f), Circle(p, down, 0.14f)});
    const float links = std::min(Stroke(p, from, up, 0.045f), Stroke(p, from, down, 0.045f));
    return Fill(std::min(nodes, links));
}

// Ranks: a cup with its handles on a stem and a base.
float TrophyIcon(float x, float y) {
    const glm::vec2 p(x, y);
    const float bowl = std::max(Circle(p, {0.5f, 0.66f}, 0.28f), p.y - 0.9f);
    const float rim = RoundBox(p, {0.5f, 0.86f}, {0.3f, 0.06f}, 0.02f);
    const float handles = std::min(std::abs(Circle(p, {0.22f, 0.68f}, 0.12f)) - 0.035f,
                                   std::abs(Circle(p, {0.78f, 0.68f}, 0.12f)) - 0.035f);
    const float stem = RoundBox(p, {0.5f, 0.3f}, {0.06f, 0.12f}, 0.0f);
    const float base = RoundBox(p, {0.5f, 0.12f}, {0.22f, 0.06f}, 0.03f);
    return Fill(std::min({bowl, rim, handles, stem, base}));
}

// Awards: a medal on a ribbon, its face ringed.
float MedalIcon(float x, float y) {
    const glm::vec2 p(x, y);
    const float ribbon =
        std::min(Stroke(p, {0.3f, 0.94f}, {0.46f, 0.56f}, 0.08f), Stroke(p, {0.7f, 0.94f}, {0.54f, 0.56f}, 0.08f));
    const float medal = Circle(p, {0.5f, 0.34f}, 0.27f);
    const float ring = std::abs(Circle(p, {0.5f, 0.34f}, 0.17f)) - 0.025f;
    return std::max(Fill(ribbon), Fill(medal) * (1.0f - 0.6f * Fill(ring)));
}

// Stats: rising bars on an axis.
float ChartIcon(float x, float y) {
    const glm::vec2 p(x, y);
    const float axis =
        std::min(RoundBox(p, {0.5f, 0.08f}, {0.44f, 0.04f}, 0.02f), RoundBox(p, {0.08f, 0.5f}, {0.04f, 0.44f}, 0.02f));
    const float bars =
        std::min({RoundBox(p, {0.32f, 0.3f}, {0.09f, 0.18f}, 0.02f), RoundBox(p, {0.56f, 0.42f}, {0.09f, 0.3f}, 0.02f),
                  RoundBox(p, {0.8f, 0.54f}, {0.09f, 0.42f}, 0.02f)});
    return Fill(std::min(axis, bars));
}

// Today's lane: a calendar page on its two rings, the day marked.
float CalendarIcon(float x, float y) {
    const glm::vec2 p(x, y);
    const float page = RoundBox(p, {0.5f, 0.46f}, {0.38f, 0.34f}, 0.06f);
    const float inner = RoundBox(p, {0.5f, 0.4f}, {0.3f, 0.22f}, 0.03f);
    const float rings = std::min(RoundBox(p, {0.32f, 0.84f}, {0.045f, 0.1f}, 0.03f),
                                 RoundBox(p, {0.68f, 0.84f}, {0.045f, 0.1f}, 0.03f));
    const float day = RoundBox(p, {0.62f, 0.32f}, {0.08f, 0.07f}, 0.02f);
    return std::max({Fill(std::min(page, rings)) * (1.0f - Fill(inner)), Fill(day)});
}

// Settings: a cog, eight teeth round a wheel with a hole.
float CogIcon(float x, float y) {
    const glm::vec2 p(x, y);
    const glm::vec2 d = p - 0.5f;
    const float angle = std::atan2(d.y, d.x);
    // The teeth stand out where the cosine of eight times the angle is near its top.
    const float teeth = 0.36f + 0.08f * std::clamp(std::cos(8.0f * angle) * 2.5f, -1.0f, 1.0f);
    const float wheel = glm::length(d) - teeth;
    const float hole = 0.13f - glm::length(d);
    return Fill(std::max(wheel, hole));
}

// Cash: a gold coin with its rim and a bar struck across its face.
float CoinIcon(float x, float y) {
    const glm::vec2 p(x, y);
    const float coin = Circle(p, {0.5f, 0.5f}, 0.46f);
    const float rim = std::abs(Circle(p, {0.5f, 0.5f}, 0.34f)) - 0.035f;
    const float mark = RoundBox(p, {0.5f, 0.5f}, {0.07f, 0.2f}, 0.03f);
    return Fill(coin) * (1.0f - 0.45f * Fill(std::min(rim, mark)));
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

PictureStyle PictureBook::Button(UiParts::ButtonKind kind) {
    switch (kind) {
        case UiParts::ButtonKind::Secondary:
            return Shape(PictureStyle::Kind::Box, 44.0f, 4.0f, UiStyle::kQuiet);
        case UiParts::ButtonKind::Destructive:
            return Shape(PictureStyle::Kind::Box, 44.0f, 5.0f, UiStyle::kDanger);
        case UiParts::ButtonKind::Primary:
        default:
            return Shape(PictureStyle::Kind::Box, 44.0f, 5.0f, UiStyle::kAction);
    }
}

PictureBook::PictureBook(Atlas& atlas) : fallback_(Shape(PictureStyle::Kind::Box, 28.0f, 0.0f)) {
    entries_.push_back({"dim", Shape(PictureStyle::Kind::Box, 0.0f, 0.0f)});
    entries_.push_back({"panel", Shape(PictureStyle::Kind::Box, 48.0f, 6.0f)});
    entries_.push_back({"button", Button(UiParts::ButtonKind::Primary)});
    entries_.push_back({"button_quiet", Button(UiParts::ButtonKind::Secondary)});
    entries_.push_back({"button_danger", Button(UiParts::ButtonKind::Destructive)});
    entries_.push_back({"badge", Shape(PictureStyle::Kind::Pill, 0.0f, 3.0f)});
    entries_.push_back({"button_hold", Shape(PictureStyle::Kind::Pill, 0.0f, 10.0f)});
    AddIcon(atlas, "spaceman", 64, Spaceman);
    AddIcon(atlas, "dot", 32, Dot);
    AddIcon(atlas, "arrow_down", 64, ArrowDown);
    AddIcon(atlas, "white", 4, White);
    AddIcon(atlas, "icon_share", 64, ShareIcon);
    AddIcon(atlas, "icon_ranks", 64, TrophyIcon);
    AddIcon(atlas, "icon_awards", 64, MedalIcon);
    AddIcon(atlas, "icon_stats", 64, ChartIcon);
    AddIcon(atlas, "icon_daily", 64, CalendarIcon);
    AddIcon(atlas, "icon_settings", 64, CogIcon);
    AddIcon(atlas, "coin", 64, CoinIcon);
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
