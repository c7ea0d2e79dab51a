/*
 * Finds the button a press and its release both landed on, by testing the canvas under the pointer
 * at each of the two moments.
 */
#include "app/input/ButtonDispatch.hpp"

#include "platform/core/InputSnapshot.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"

Button* ButtonDispatch::ButtonAt(glm::vec2 point) {
    const std::vector<ElementRect*>& hits = canvas_.ElementsAt(point);
    if (hits.empty()) return nullptr;
    // The climb ends below the canvas's own object, so a topmost element without a button yields
    // null and elements beneath it are not tried.
    for (const GameObject* at = &hits.front()->gameObject(); at && at != &canvas_.gameObject(); at = at->Parent())
        if (Button* button = at->GetComponent<Button>()) return button;
    return nullptr;
}

Button* ButtonDispatch::Update(const InputSnapshot& input) {
    if (input.pointerPressed) pressed_ = ButtonAt(input.pointerPosition);
    over_ = pressed_ && !input.pointerReleased && ButtonAt(input.pointerPosition) == pressed_;
    if (!input.pointerReleased) return nullptr;
    const Button* pressed = pressed_;
    // Forgotten on every release, hit or miss, so a later release can't click it.
    pressed_ = nullptr;
    if (!pressed) return nullptr;
    Button* released = ButtonAt(input.pointerPosition);
    return released == pressed ? released : nullptr;
}
