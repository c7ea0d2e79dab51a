#pragma once

#include "platform/core/ScreenInsets.hpp"
#include "platform/core/ScreenSize.hpp"

// How much of a piece of far scenery shows: none once it reaches the band along the top where
// the HUD sits, all of it a little below, so that the score and the badges never stand over a
// planet. Heights are screen pixels from the bottom, as the canvas lays them out.
class SceneryFade {
public:
    // Where the HUD's band ends on `screen`: the canvas's top (under the top inset) less the
    // height of the HUD's top row, down to the pause button.
    static float BandBottom(ScreenSize screen, const ScreenInsets& insets);
    // Over how many pixels a piece fades in below the band.
    static float Span(ScreenSize screen, const ScreenInsets& insets);
    // 0 to 1 for a piece whose top edge stands at `top`, easing in over `span` below `bandBottom`.
    static float At(float top, float bandBottom, float span);
};
