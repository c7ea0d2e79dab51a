#pragma once

#include <vector>

#include "platform/scene/Component.hpp"

class Obstacle;

// Shows again, at every spawn of a composite lane object, the parts (pickups, destroyable
// pieces) that were collected or destroyed during its previous use.
class ObstaclesEnabler : public Component {
public:
    void OnCreate() override;
    void OnActivate() override;

    std::vector<Obstacle*> obstacles;
};
