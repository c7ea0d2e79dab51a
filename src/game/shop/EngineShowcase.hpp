#pragma once

#include <array>
#include <vector>

#include "game/player/ModelControls.hpp"
#include "platform/scene/Component.hpp"

class UpgradesControl;

// The engine pieces of a ship display in the garage: it shows the levels of the main and side
// engines that the upgrade table owns, as the ship in the lane does.
class EngineShowcase : public Component {
public:
    void FrameStep() override;

    const UpgradesControl* table = nullptr;
    // The main engine's pieces, then the side engines'.
    std::vector<ModelControls::Part> parts;

private:
    std::array<int, 2> shown_{-2, -2};
};
