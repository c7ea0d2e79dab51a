#pragma once

#include <cstddef>
#include <vector>

#include "platform/ui/ElementRect.hpp"

class Canvas;
class GameObject;

// The keys' and the gamepad's place among what can be pressed on the screen as it stands: the
// interactable buttons that nothing covers, and the hold button. It is hidden until a key moves
// it, shows first on the largest target (a screen's main action), and moves the way pressed or,
// with Tab, in reading order.
class ButtonFocus {
public:
    enum class Move { Up, Down, Left, Right, Next, Previous };

    // `hold`: the hold button, which the game presses through the pointer, not as a button.
    ButtonFocus(Canvas& canvas, const GameObject& hold);

    // Once a frame on the menus while shown, and before the focus is shown or moved: gathers the
    // targets as the screen stands. A focus whose target
    // went (another screen came up) goes to the new screen's first.
    void Refresh();
    // Shows the focus; once shown, moves it. A move with nothing that way keeps it.
    void Apply(Move move);
    void Show() { shown_ = true; }
    void Hide() { shown_ = false; }
    bool Shown() const { return shown_; }
    // The focused element, or null when hidden or nothing can be pressed.
    const ElementRect* Focused() const { return shown_ ? focused_ : nullptr; }
    // The first target of the screen as it stands (shown or not), or null.
    const ElementRect* First() const;

    // Which of `targets` (screen rectangles) `move` reaches from `from`: the nearest the way
    // pressed, sideways distance counting double, or for Next and Previous the neighbour in
    // reading order (top to bottom, left to right), round at the ends. `from` when none.
    static std::size_t Step(const std::vector<PixelRect>& targets, std::size_t from, Move move);
    // The largest of `targets`, the earliest on a tie.
    static std::size_t Largest(const std::vector<PixelRect>& targets);

private:
    bool IsTarget(const GameObject& object) const;
    // Whether a press at the centre of the element (on the screen at `rect`) reaches it, and not
    // whatever lies over it.
    bool Uncovered(const ElementRect& element, const PixelRect& rect);
    std::size_t IndexOf(const ElementRect* element) const;

    Canvas& canvas_;
    const GameObject& hold_;
    std::vector<ElementRect*> elements_;  // scratch of Refresh
    std::vector<const ElementRect*> targets_;
    std::vector<PixelRect> rects_;
    const ElementRect* focused_ = nullptr;
    bool shown_ = false;
};
