/*
 * Eases the row along local z towards the nearest slot. OnStart makes one slot per child, and each
 * late frame pins x and y to the start position, then snaps unless the pointer is held.
 */
#include "game/shop/CarsSwiper.hpp"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"

void CarsSwiper::OnStart() {
    startPos = transform().LocalPosition();
    poses.assign(gameObject().ChildCount(), 0.0f);
    // With the default values, three children give slots at 13.83, 7.83 and 1.83.
    for (std::size_t i = 0; i < poses.size(); ++i) poses[i] = startZ - carEachValue * static_cast<float>(i);
}

void CarsSwiper::LateFrameStep() {
    transform().SetLocalPosition({startPos.x, startPos.y, transform().LocalPosition().z});
    if (Input().pointerPressed) enable = false;
    if (Input().pointerReleased) {
        enable = true;
        Snap();
    } else if (enable) {
        Snap();
    }
}

void CarsSwiper::Snap() {
    glm::vec3 position = transform().LocalPosition();
    float target = startZ;
    float best = 1000.0f;
    for (const float slot : poses) {
        const float distance = std::abs(slot - position.z);
        if (distance < best) {
            best = distance;
            target = slot;
        }
    }
    // The clamp stops a long frame from overshooting: at speed 5, 0.02 s covers a tenth of the gap
    // and 0.2 s or more all of it.
    const float t = std::clamp(speed * Time().deltaTime, 0.0f, 1.0f);
    position.z += (target - position.z) * t;
    transform().SetLocalPosition(position);
}
