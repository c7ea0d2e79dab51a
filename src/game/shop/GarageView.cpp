#include "game/shop/GarageView.hpp"

#include "game/shop/CarsSwiper.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/ElementRect.hpp"

void GarageView::FrameStep() {
    const InputSnapshot& input = Input();
    const ElementRect* element = gameObject().GetComponent<ElementRect>();
    if (input.pointerPressed && element) dragging_ = element->ScreenRect().Contains(input.pointerPosition);
    if (!input.pointerHeld) dragging_ = false;
    if (dragging_ && swiper && !input.pointerPressed) {
        Transform& rail = swiper->transform();
        glm::vec3 position = rail.LocalPosition();
        position.z += (input.pointerPosition.x - last_.x) * unitsPerPixel;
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
