#pragma once

#include <array>

#include "game/shop/ShopItem.hpp"
#include "game/shop/Upgrade.hpp"
#include "game/shop/UpgradeSave.hpp"
#include "platform/core/Connection.hpp"
#include "platform/scene/Component.hpp"

class Device;
class GameEvents;

// The power-up upgrade table: one track per power-up, whose values are the power-up's
// durations in seconds; a power-up appears in the lane only once level 0 of its track is owned.
// Track order (buy buttons, GetUpgrades, the save record): shield, magnet, scoreMult.
class GameUpgradesControl : public Component {
public:
    static constexpr int kTracks = 3;
    static inline GameUpgradesControl* instance = nullptr;

    void OnCreate() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    // Redraws the three rows; the durations are read where the power-ups start.
    void Setup();
    // Takes the owned flags of a loaded record, then redraws.
    void LoadSave(const UpgradesSave& gameUpgradesSave);
    std::array<Upgrade*, kTracks> GetUpgrades() { return {&shield, &magnet, &scoreMult}; }
    std::array<const Upgrade*, kTracks> GetUpgrades() const { return {&shield, &magnet, &scoreMult}; }
    // One lit bar per owned level, the current and the next duration, the next price.
    void SetupImages(const Upgrade& upgrade, const ShopItem& item);
    // Buys the next level of track `what` (0 to 2); any other index logs "bug".
    void BuyUpgrade(int what);
    // How long the power-up of track `what` lasts in this run: the owned level's, or level 0's
    // while the stock ship flies.
    float Duration(int what) const {
        const Upgrade& track = *GetUpgrades()[static_cast<std::size_t>(what)];
        return stock ? track.StockValue() : track.GetValue();
    }

    bool stock = false;  // the daily lane's stock ship: every power-up at level 0

    Upgrade shield;
    Upgrade magnet;
    Upgrade scoreMult;
    ShopItem shieldItem;
    ShopItem magnetItem;
    ShopItem scoreMultItem;
    const Device* device = nullptr;  // designer-set: whose decimal separator the durations take

private:
    GameEvents* events_ = nullptr;
    Connection languageChanged_;
};
