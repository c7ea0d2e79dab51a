/*
 * Limits the pointer to the screen, axis by axis.
 */
#include "platform/core/InputSnapshot.hpp"

#include <algorithm>
#include <cmath>

namespace {
float OnScreen(float coordinate, int extent, float previous) {
    // With an extent of 1080, 1200 gives 1080; previous is clamped too, and a negative extent
    // counts as 0.
    return std::clamp(std::isnan(coordinate) ? previous : coordinate, 0.0f, static_cast<float>(std::max(extent, 0)));
}
}  // namespace

void InputSnapshot::KeepPointerOn(ScreenSize screen, glm::vec2 previous) {
    pointerPosition = {OnScreen(pointerPosition.x, screen.width, previous.x),
                       OnScreen(pointerPosition.y, screen.height, previous.y)};
}
