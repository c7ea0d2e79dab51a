#pragma once

// Where a background planet crosses the lane: from the value a stage draws for it, spread over
// the view's width and kept clear of the centre, and moved to the other side when it would pass
// in line with the planet before it. Planets scroll slowly and close behind one another, so two in
// a row at one x read as a column. Only the placement changes: the draws stay the stage's.
class PlanetSpacing {
public:
    // The reach of the drawn value, either side of the lane's middle.
    static constexpr float kDrawnReach = 50.0f;
    // The placed x lies this far from the middle at least and at most (world units).
    static constexpr float kInner = 30.0f;
    static constexpr float kOuter = 75.0f;
    // Two planets in a row are at least this far apart across: wider than the widest look (the
    // ringed planet's ring, 56).
    static constexpr float kGap = 2.0f * kInner;

    float Place(float drawn);

private:
    float last_ = 0.0f;
};
