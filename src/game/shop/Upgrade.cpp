/*
 * Answers each question by scanning the levels, with nothing cached. With levels 0 and 1 of four
 * owned, the highest index is 1, the count is 2 and the cost is level 2's.
 */
#include "game/shop/Upgrade.hpp"

int Upgrade::GetElementNumber() const {
    int highest = -1;
    for (std::size_t level = 0; level < specs.size(); ++level)
        if (specs[level].unlocked) highest = static_cast<int>(level);
    return highest;
}

int Upgrade::GetElementsNumber() const {
    int owned = 0;
    for (const UpgradeSpecs& level : specs) owned += level.unlocked ? 1 : 0;
    return owned;
}

float Upgrade::GetValue() const {
    if (specs.empty()) return 0.0f;
    const int level = GetElementNumber();
    return specs[static_cast<std::size_t>(level < 0 ? 0 : level)].value;
}

int Upgrade::GetCost() const {
    for (const UpgradeSpecs& level : specs)
        if (!level.unlocked) return level.cost;
    // Reached when all levels are owned, and for a track without levels.
    return -1;
}
