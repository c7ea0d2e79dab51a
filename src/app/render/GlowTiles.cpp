/*
 * Keeps a coarse grid of flags over the glow's target and turns it into triangles that cover the
 * flagged parts. Reset sizes the grid and must come first, since marking and reading both work
 * from the sizes it stores. Mark and MarkAll only ever set flags, so boxes that overlap cost
 * nothing extra, and Runs then joins neighbours along each row into rectangles.
 */
#include "app/render/GlowTiles.hpp"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

void GlowTiles::Reset(ScreenSize target) {
    target_ = target;
    // Rounded up so that a partial tile still counts: 65 texels give (65 + 7) / 8 = 9 columns, the
    // last one texel wide.
    columns_ = (target.width + kTile - 1) / kTile;
    rows_ = (target.height + kTile - 1) / kTile;
    marked_.assign(static_cast<std::size_t>(columns_ * rows_), false);
}

void GlowTiles::Mark(glm::vec2 min, glm::vec2 max, float margin) {
    const glm::vec2 size(static_cast<float>(target_.width), static_cast<float>(target_.height));
    const glm::vec2 low = glm::floor((min * size - margin) / static_cast<float>(kTile));
    const glm::vec2 high = glm::floor((max * size + margin) / static_cast<float>(kTile));
    // Off the target on a side, or not a rectangle at all (a point that is not a number): nothing.
    if (!(high.x >= 0.0f && high.y >= 0.0f && low.x < static_cast<float>(columns_) &&
          low.y < static_cast<float>(rows_) && low.x <= high.x && low.y <= high.y))
        return;
    // Clamped while still floats, because converting a float too large for an int is undefined.
    const int x0 = static_cast<int>(std::max(low.x, 0.0f));
    const int y0 = static_cast<int>(std::max(low.y, 0.0f));
    const int x1 = static_cast<int>(std::min(high.x, static_cast<float>(columns_ - 1)));
    const int y1 = static_cast<int>(std::min(high.y, static_cast<float>(rows_ - 1)));
    for (int y = y0; y <= y1; ++y) std::fill_n(marked_.begin() + y * columns_ + x0, x1 - x0 + 1, true);
}

void GlowTiles::MarkAll() { std::fill(marked_.begin(), marked_.end(), true); }

void GlowTiles::Runs(std::vector<glm::vec2>& out) const {
    out.clear();
    // A tile's size in clip space, which is 2 across: on a target 64 texels wide, 16 / 64 = 0.25.
    const glm::vec2 tile(2.0f * kTile / static_cast<float>(target_.width),
                         2.0f * kTile / static_cast<float>(target_.height));
    for (int y = 0; y < rows_; ++y) {
        const auto row = marked_.begin() + y * columns_;
        for (int x = 0; x < columns_;) {
            if (!row[x]) {
                ++x;
                continue;
            }
            const int from = x;
            while (x < columns_ && row[x]) ++x;
            // The last tile of a row or column may stick out of the target: clip space ends at 1.
            const glm::vec2 low = glm::vec2(from, y) * tile - 1.0f;
            const glm::vec2 high = glm::min(glm::vec2(x, y + 1) * tile - 1.0f, glm::vec2(1.0f));
            out.insert(out.end(), {low, {high.x, low.y}, high, low, high, {low.x, high.y}});
        }
    }
}

std::size_t GlowTiles::MostCorners() const {
    // With 5 columns at most 3 runs fit a row (tiles 0, 2 and 4), so 18 corners.
    return 6 * static_cast<std::size_t>(rows_) * static_cast<std::size_t>((columns_ + 1) / 2);
}
