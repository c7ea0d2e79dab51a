#include "game/shop/GameUpgradesControl.hpp"

#include <algorithm>

void GameUpgradesControl::LoadSave(const UpgradesSave& save) {
    Upgrade* tracks[] = {&shield, &magnet, &scoreMult};
    const std::size_t count = std::min(save.upgrade.size(), std::size(tracks));
    for (std::size_t t = 0; t < count; ++t) {
        const std::vector<bool>& owned = save.upgrade[t].specUnlocked;
        std::vector<Upgrade::UpgradeSpecs>& specs = tracks[t]->specs;
        for (std::size_t level = 0; level < std::min(owned.size(), specs.size()); ++level) specs[level].unlocked = owned[level];
    }
}
