/*
 * Turns pointer movement that began on the view into movement of the swiper's rail, and gives the
 * garage camera the same screen rectangle late in each frame.
 */
#include "game/shop/GarageView.hpp"

#include "game/shop/CarsSwiper.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/ElementRect.hpp"

void GarageView::FrameStep() {
    const InputSnapshot& input = Input();
    const ElementRect* element = gameObject().GetComponent<ElementRect>();
    if (!element) return;
    const PixelRect rect = element->ScreenRect();
    // Decided only at the press: a drag may leave the view and go on, and one begun outside never
    // starts.
    if (input.pointerPressed) dragging_ = rect.Contains(input.pointerPosition);
    if (!input.pointerHeld) dragging_ = false;
    // The press frame is skipped because last_ still holds an earlier pointer position. With the
    // default 20 units, a drag over a quarter of the width moves the rail by 5.
    if (dragging_ && swiper && !input.pointerPressed && rect.Size().x > 0.0f) {
        Transform& rail = swiper->transform();
        glm::vec3 position = rail.LocalPosition();
        // From where the garage camera stands the rail's +z runs to the right.
        position.z += (input.pointerPosition.x - last_.x) / rect.Size().x * unitsAcrossView;
        rail.SetLocalPosition(position);
    }
    last_ = input.pointerPosition;
}

void GarageView::LateFrameStep() {
    const ElementRect* element = gameObject().GetComponent<ElementRect>();
    if (!camera || !element) return;
    const PixelRect rect = element->ScreenRect();
    camera->SetScreenPart(rect.min, rect.max);
}
