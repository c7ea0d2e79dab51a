#pragma once

#include <glm/vec2.hpp>

#include "platform/ui/ElementRect.hpp"

class UiDrawList;

// The front end's own screens over the game, in the canvas's safe rectangle: the pause button in
// a run (top right under the multiplier, far from the steering thumb at the bottom), the pause screen
// with its buttons (go on, sound on or off, settings), the 3-2-1 count before play goes on, and
// the card that asks for the phone upright. Every text comes from the texts table.
class PauseScreen {
public:
    enum class Target { None, Pause, GoOn, Sound, Settings };
    struct Look {
        bool pauseButton = false;  // a run in play
        bool pauseCard = false;    // the player's pause screen
        bool settings = false;     // whether the card offers Settings
        bool muted = false;
        int count = 0;           // 3, 2, 1 while counting down
        bool turnPhone = false;  // a phone held on its side
    };

    // The target of a button of `look` at `point` (pixels), topmost first.
    static Target At(const Look& look, const PixelRect& canvas, float scale, glm::vec2 point);
    // Where a button lies (an empty rectangle when `look` has none), for the page's probe.
    static PixelRect RectOf(Target target, const Look& look, const PixelRect& canvas, float scale);
    // `whole`: the screen, which the dim covers to its edges.
    static void AddTo(UiDrawList& list, const Look& look, const PixelRect& canvas, const PixelRect& whole, float scale);
};
