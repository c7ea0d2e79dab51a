#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/scene/Component.hpp"

// The row of ship displays in the garage, one slot apart along local z: while the pointer is
// up it eases the row into the nearest slot; a drag component of the scene moves it meanwhile.
class CarsSwiper : public Component {
public:
    void OnStart() override;
    void LateFrameStep() override;

    std::vector<float> poses;
    glm::vec3 startPos{0.0f};
    float startZ = 13.83f;
    float carEachValue = 6.0f;
    float speed = 5.0f;
    bool enable = true;

private:
    void Snap();
};
