#pragma once

#include <glm/vec2.hpp>

class Button;
class Canvas;
struct InputSnapshot;

// Clicks the game's buttons as a player expects: the press and its release both land on the same
// button (the topmost element under the pointer, or the nearest element above it with a button),
// so sliding off a button before letting go cancels the click, and whatever lies on top (a popup's
// dim layer) keeps the buttons below from being clicked.
class ButtonDispatch {
public:
    explicit ButtonDispatch(Canvas& canvas) : canvas_(canvas) {}

    // Once per frame, after the frame step, with that frame's input: the button its release
    // clicks, for the caller to click (and record), or null.
    Button* Update(const InputSnapshot& input);
    // The button pressed and still held with the pointer over it, as of the last Update (null:
    // none), for the look of a press; compared only, like the press itself.
    const Button* Held() const { return over_ ? pressed_ : nullptr; }

private:
    Button* ButtonAt(glm::vec2 point);

    Canvas& canvas_;
    const Button* pressed_ = nullptr;  // only compared, never used: it may be gone by the release
    bool over_ = false;
};
