#pragma once

#include <glm/vec2.hpp>

#include "platform/scene/Component.hpp"

class Camera;
class CarsSwiper;

// The shop's window onto the garage, on the raw image that shows the garage camera's picture:
// it keeps the camera on the image's rectangle, and a drag that starts on the image slides the
// row of ship displays along its rail, the way the finger goes, and the swiper eases it back
// into a slot on release.
class GarageView : public Component {
public:
    void FrameStep() override;
    void LateFrameStep() override;

    Camera* camera = nullptr;
    CarsSwiper* swiper = nullptr;
    // Rail units for a drag across the whole view, whatever its size in pixels.
    float unitsAcrossView = 20.0f;

private:
    bool dragging_ = false;
    glm::vec2 last_{0.0f};
};
