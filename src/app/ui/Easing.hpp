#pragma once

#include <glm/common.hpp>

// The ease of the interface's motions: 0 at 0, 1 at 1 and beyond, flat at both ends so that a
// motion starts and settles without a jolt.
inline float SmoothStep(float t) { return glm::smoothstep(0.0f, 1.0f, t); }
