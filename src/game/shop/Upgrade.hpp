#pragma once

#include <vector>

// One upgrade track: an ordered list of levels, level 0 first. The owned levels always form a
// prefix.
struct Upgrade {
    struct UpgradeSpecs {
        bool unlocked = false;
        int cost = 0;
        float value = 0.0f;
    };

    std::vector<UpgradeSpecs> specs;
};
