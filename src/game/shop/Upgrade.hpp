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

    // The index of the highest owned level; -1 when none is owned.
    int GetElementNumber() const {
        int highest = -1;
        for (int level = 0; level < static_cast<int>(specs.size()); ++level)
            if (specs[static_cast<std::size_t>(level)].unlocked) highest = level;
        return highest;
    }
    // The value of the highest owned level; with none owned, level 0's (0 for an empty track).
    float GetValue() const {
        if (specs.empty()) return 0.0f;
        const int level = GetElementNumber();
        return specs[static_cast<std::size_t>(level < 0 ? 0 : level)].value;
    }

    std::vector<UpgradeSpecs> specs;
};
