/*
 * Packs small pictures into one RGBA buffer, left to right along shelves stacked by rising y.
 * Reserve hands out a place and moves the shelf cursor, Set writes pixels and widens the band of
 * changed rows, and TakeChanged reports that band and empties it. A place is never given back.
 */
#include "app/text/Atlas.hpp"

#include <algorithm>
#include <cassert>

Atlas::Atlas(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0) {}

std::optional<AtlasRegion> Atlas::Reserve(int width, int height) {
    constexpr int kGap = 1;  // keeps linear filtering from bleeding a neighbour in
    if (width <= 0 || height <= 0 || width + 2 * kGap > width_) return std::nullopt;
    // The shelf is closed for good, its free end unused. Until then its height may still grow, as
    // the next shelf's start is fixed only here.
    if (shelfX_ + width + 2 * kGap > width_) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + height + 2 * kGap > height_) return std::nullopt;
    AtlasRegion region;
    region.x = shelfX_ + kGap;
    region.y = shelfY_ + kGap;
    region.width = width;
    region.height = height;
    const glm::vec2 size(static_cast<float>(width_), static_cast<float>(height_));
    region.uvMin = glm::vec2(static_cast<float>(region.x), static_cast<float>(region.y)) / size;
    region.uvMax = glm::vec2(static_cast<float>(region.x + width), static_cast<float>(region.y + height)) / size;
    shelfX_ += width + 2 * kGap;
    shelfHeight_ = std::max(shelfHeight_, height + 2 * kGap);
    return region;
}

void Atlas::Set(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    assert(x >= 0 && y >= 0 && x < width_ && y < height_ && "atlas pixel outside the atlas");
    std::uint8_t* pixel =
        &pixels_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4];
    pixel[0] = r;
    pixel[1] = g;
    pixel[2] = b;
    pixel[3] = a;
    // An empty band is replaced, not widened: after a reset both ends are 0, and a minimum with 0
    // would stretch it from row 0.
    if (changedTo_ == changedFrom_) {
        changedFrom_ = y;
        changedTo_ = y + 1;
    } else {
        changedFrom_ = std::min(changedFrom_, y);
        changedTo_ = std::max(changedTo_, y + 1);
    }
}

Atlas::Rows Atlas::TakeChanged() {
    const Rows rows{changedFrom_, changedTo_ - changedFrom_};
    changedFrom_ = changedTo_ = 0;
    return rows;
}
