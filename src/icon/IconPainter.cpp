#include "IconPainter.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
struct Vec2 {
    float x, y;
};
struct Rgb {
    float r, g, b;
};

Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
float Length(Vec2 a) { return std::sqrt(Dot(a, a)); }
Rgb Mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Rgb Add(Rgb a, Rgb b, float t) { return {a.r + b.r * t, a.g + b.g * t, a.b + b.b * t}; }

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float t = std::clamp(Dot(p - a, ab) / Dot(ab, ab), 0.0f, 1.0f);
    return Length(p - Vec2{a.x + ab.x * t, a.y + ab.y * t});
}

// Negative inside. The sign comes from the even-odd rule, so the outline may be concave.
template <std::size_t N>
float PolygonDistance(Vec2 p, const std::array<Vec2, N>& outline) {
    float distance = 1e9f;
    bool inside = false;
    for (std::size_t i = 0, j = N - 1; i < N; j = i++) {
        const Vec2 a = outline[i], b = outline[j];
        distance = std::min(distance, SegmentDistance(p, a, b));
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside ? -distance : distance;
}

float RoundedSquareDistance(Vec2 p, float halfSide, float radius) {
    const float qx = std::abs(p.x - 0.5f) - halfSide + radius;
    const float qy = std::abs(p.y - 0.5f) - halfSide + radius;
    const float outside = Length({std::max(qx, 0.0f), std::max(qy, 0.0f)});
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Coverage of an edge at signed distance d (in icon units) for a pixel of the given size.
float Cover(float d, float pixel) { return std::clamp(0.5f - d / pixel, 0.0f, 1.0f); }

// The ship in a unit frame: nose up, centred on x = 0.5.
constexpr std::array<Vec2, 9> kHull{{{0.50f, 0.80f},
                                     {0.59f, 0.50f},
                                     {0.77f, 0.30f},
                                     {0.60f, 0.33f},
                                     {0.55f, 0.25f},
                                     {0.45f, 0.25f},
                                     {0.40f, 0.33f},
                                     {0.23f, 0.30f},
                                     {0.41f, 0.50f}}};
constexpr std::array<Vec2, 12> kStars{{{0.14f, 0.86f},
                                       {0.27f, 0.72f},
                                       {0.82f, 0.84f},
                                       {0.70f, 0.66f},
                                       {0.90f, 0.56f},
                                       {0.09f, 0.52f},
                                       {0.36f, 0.91f},
                                       {0.61f, 0.93f},
                                       {0.20f, 0.40f},
                                       {0.85f, 0.38f},
                                       {0.47f, 0.97f},
                                       {0.05f, 0.70f}}};

constexpr Rgb kSkyTop{0.09f, 0.04f, 0.20f};
constexpr Rgb kSkyBottom{0.02f, 0.07f, 0.18f};
constexpr Rgb kLane{0.25f, 0.85f, 1.00f};
constexpr Rgb kHullLit{1.00f, 0.80f, 0.30f};
constexpr Rgb kHullShade{0.92f, 0.52f, 0.12f};
constexpr Rgb kCockpit{0.55f, 0.95f, 1.00f};
constexpr Rgb kFlame{1.00f, 0.55f, 0.15f};
constexpr Rgb kStar{0.90f, 0.92f, 1.00f};

Rgb Background(Vec2 p, float pixel) {
    Rgb colour = Mix(kSkyBottom, kSkyTop, p.y);
    for (const Vec2 star : kStars) colour = Add(colour, kStar, Cover(Length(p - star) - 0.008f, pixel) * 0.8f);
    // The lane's two edges run to a vanishing point above the ship and glow around their line.
    constexpr Vec2 vanish{0.5f, 0.98f};
    for (const Vec2 foot : {Vec2{0.10f, 0.0f}, Vec2{0.90f, 0.0f}}) {
        const float d = SegmentDistance(p, foot, vanish);
        colour = Add(colour, kLane, Cover(d - 0.006f, pixel) * 0.9f + 0.35f * std::exp(-d * 40.0f));
    }
    // The engine's light on the lane below the ship.
    const float glow = Length({(p.x - 0.5f) * 1.6f, p.y - 0.2f});
    return Add(colour, kFlame, 0.45f * std::exp(-glow * 9.0f));
}

Rgb Ship(Vec2 p, float pixel, Rgb under) {
    // The flame first, under the hull: a teardrop hanging from the tail.
    const float flame = Length({(p.x - 0.5f) * 2.0f, std::max(p.y - 0.26f, (0.26f - p.y) * 0.4f)});
    Rgb colour = Add(under, kFlame, Cover(flame - 0.045f, pixel) + 0.6f * std::exp(-flame * 18.0f));
    colour = Add(colour, Rgb{1, 1, 1}, Cover(flame - 0.022f, pixel) * 0.8f);
    // Two facets, lit from the upper left, make the flat outline read as a solid.
    const Rgb hull = p.x < 0.5f ? kHullLit : kHullShade;
    colour = Mix(colour, hull, Cover(PolygonDistance(p, kHull), pixel));
    const float cockpit = Length({(p.x - 0.5f) * 2.2f, p.y - 0.55f}) - 0.055f;
    return Mix(colour, kCockpit, Cover(cockpit, pixel));
}
}  // namespace

std::vector<std::uint8_t> IconPainter::Paint(int size, Shape shape) {
    size = std::max(size, 1);
    const float pixel = 1.0f / static_cast<float>(size);
    // A maskable icon's launcher may cut it to the central circle of 80 %: the ship shrinks into it.
    const float shipScale = shape == Shape::FullBleed ? 0.78f : 1.0f;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            const Vec2 p{(static_cast<float>(column) + 0.5f) * pixel, 1.0f - (static_cast<float>(row) + 0.5f) * pixel};
            const Vec2 shipPoint{0.5f + (p.x - 0.5f) / shipScale, 0.5f + (p.y - 0.5f) / shipScale};
            const Rgb colour = Ship(shipPoint, pixel / shipScale, Background(p, pixel));
            const float alpha = shape == Shape::FullBleed ? 1.0f : Cover(RoundedSquareDistance(p, 0.47f, 0.17f), pixel);
            std::uint8_t* out = &rgba[(static_cast<std::size_t>(row) * static_cast<std::size_t>(size) +
                                       static_cast<std::size_t>(column)) *
                                      4];
            for (const float channel : {colour.r, colour.g, colour.b, alpha})
                *out++ = static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
        }
    }
    return rgba;
}
