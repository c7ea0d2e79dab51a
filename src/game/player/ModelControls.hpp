#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.hpp"

// The ship's visual model. So far only its engine pieces, which follow the bought levels of the
// main-speed and side-speed upgrades.
class ModelControls : public Component {
public:
    // One engine's pieces for upgrade levels 1, 2 and 3.
    struct Part {
        // Shows the pieces of level `num` alone; any other number (0, -1) shows none.
        void Enable(int num);

        std::string name;
        std::vector<GameObject*> objects1;
        std::vector<GameObject*> objects2;
        std::vector<GameObject*> objects3;
    };

    // Engine 0 is the main engine, 1 the side engines; an engine without a part set shows nothing.
    void SetupEngines(int engine, int type);

    std::vector<Part> parts;
};
