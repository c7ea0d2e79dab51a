#include "game/level/PlanetSpacing.hpp"

#include <algorithm>
#include <cmath>

float PlanetSpacing::Place(float drawn) {
    const float reach = std::min(std::abs(drawn), kDrawnReach) / kDrawnReach;
    float x = std::copysign(kInner + reach * (kOuter - kInner), drawn);
    // On the same side as the last one and close to it: the mirror lies at least twice kInner
    // from it, and across the middle.
    if (std::abs(x - last_) < kGap) x = -x;
    last_ = x;
    return x;
}
