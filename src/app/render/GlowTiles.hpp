#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/ScreenSize.hpp"

// Which parts of the glow's target hold any light: a grid of square tiles over the target,
// marked where something that glows may have left light after the blur. The glow is added only
// over the marked tiles, as a few rectangles (runs of marked tiles along a row), so that the
// window's pixels far from anything glowing cost nothing.
class GlowTiles {
public:
    // Target texels on a side of a tile.
    static constexpr int kTile = 8;

    // All clear, over a target `target` texels large.
    void Reset(ScreenSize target);
    // Marks the tiles under a rectangle of the target, given by its corners in [0, 1] (the
    // texture's coordinates), grown by `margin` texels on every side.
    void Mark(glm::vec2 min, glm::vec2 max, float margin);
    void MarkAll();

    // The marked runs as pairs of triangles with corners in the view's clip space (-1 to 1), six
    // corners a run, into `out` (cleared first).
    void Runs(std::vector<glm::vec2>& out) const;
    // Most corners Runs can give for the grid: every other tile a run.
    std::size_t MostCorners() const;

private:
    ScreenSize target_{0, 0};
    int columns_ = 0;
    int rows_ = 0;
    std::vector<bool> marked_;  // row by row
};
