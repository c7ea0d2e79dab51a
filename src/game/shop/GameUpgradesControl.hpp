#pragma once

#include <vector>

#include "game/save/UpgradeSave.hpp"
#include "game/shop/Upgrade.hpp"
#include "platform/scene/Component.hpp"

// The power-up upgrade table: one track per power-up, whose values are the power-up's
// durations; a power-up appears in the lane only once level 0 of its track is owned.
class GameUpgradesControl : public Component {
public:
    static inline GameUpgradesControl* instance = nullptr;

    void OnCreate() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    // The three tracks in their fixed order: shield, magnet, score multiplier.
    std::vector<const Upgrade*> GetUpgrades() const { return {&shield, &magnet, &scoreMult}; }
    // Takes the owned flags of a loaded record; levels the record does not have stay as they are.
    void LoadSave(const UpgradesSave& save);

    Upgrade shield;
    Upgrade magnet;
    Upgrade scoreMult;
};
