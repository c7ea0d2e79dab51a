#pragma once

#include <string_view>
#include <vector>

// One upgrade track: an ordered list of levels, level 0 first. The owned levels always form a
// prefix, so the next purchase is always the level after the highest owned one.
struct Upgrade {
    struct UpgradeSpecs {
        bool unlocked = false;
        int cost = 0;
        float value = 0.0f;
    };

    // The highest owned level; -1 when none is owned.
    int GetElementNumber() const;
    // How many levels are owned.
    int GetElementsNumber() const;
    // The value of the highest owned level; level 0's value when none is owned, 0 without levels.
    float GetValue() const;
    // Level 0's value, whatever is owned (the stock ship's); 0 without levels.
    float StockValue() const { return specs.empty() ? 0.0f : specs.front().value; }
    // The price of the first level not owned; -1 when every level is owned.
    int GetCost() const;

    std::vector<UpgradeSpecs> specs;
    // What the save keys the track by: its table names it, and no two tracks of a table share one.
    std::string_view name;
};
