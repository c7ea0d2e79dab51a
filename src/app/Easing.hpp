#pragma once

#include <algorithm>

// The ease of the interface's motions: 0 at 0, 1 at 1 and beyond, flat at both ends so that a
// motion starts and settles without a jolt.
inline float SmoothStep(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}
