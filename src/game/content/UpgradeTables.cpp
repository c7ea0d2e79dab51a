#include "game/content/UpgradeTables.hpp"

#include <array>
#include <string_view>

#include "game/shop/GameUpgradesControl.hpp"
#include "game/shop/UpgradesControl.hpp"

// Pricing. A fresh install banks 1 000 000, and a good run brings in a few thousand more
// (stations pay 10 a man times the stage's multiplier, pickups 5 to 19, the offer doubles it).
// The first visit to the shop buys the first and second levels of every track (504 000 in all)
// and some top levels, so every kind of upgrade is felt at once; everything together costs
// 1 164 000, and the last 164 000 take some fifty to eighty good runs to save up. Each level
// costs two to three times the one before: the top levels are a goal, not a chore.
namespace {
constexpr std::array<int, 3> kShipPrices{15000, 45000, 110000};
constexpr std::array<int, 2> kPowerUpPrices{12000, 36000};

// Level 0 owned from the start (the ship's base values), then the three levels for sale.
Upgrade ShipTrack(std::string_view name, std::array<float, 4> values) {
    Upgrade track;
    track.name = name;
    track.specs.push_back({true, 0, values[0]});
    for (std::size_t i = 0; i < kShipPrices.size(); ++i) track.specs.push_back({false, kShipPrices[i], values[i + 1]});
    return track;
}

// Level 0 owned from the start, so every power-up shows up in the lane from the first run;
// the two levels for sale make it last longer.
Upgrade PowerUpTrack(std::string_view name, std::array<float, 3> seconds) {
    Upgrade track;
    track.name = name;
    track.specs.push_back({true, 0, seconds[0]});
    for (std::size_t i = 0; i < kPowerUpPrices.size(); ++i)
        track.specs.push_back({false, kPowerUpPrices[i], seconds[i + 1]});
    return track;
}
}  // namespace

namespace UpgradeTables {

void Fill(UpgradesControl& ship) {
    // Top approach rate: from 2 to 4 of the remaining distance per second.
    ship.mainSpeed = ShipTrack("mainSpeed", {2.0f, 2.6f, 3.3f, 4.0f});
    // The steering leaves 1/divisor of the sideways and backward distance to cover each frame,
    // so a smaller divisor is a quicker dodge: sideways from a third to two thirds.
    ship.sideSpeed = ShipTrack("sideSpeed", {3.0f, 2.4f, 1.9f, 1.5f});
    ship.backSpeed = ShipTrack("backSpeed", {4.0f, 3.2f, 2.5f, 2.0f});
    // Ramp of the approach rate per second held: full speed after 18 s at first, under 4 s at the top.
    ship.startSpeed = ShipTrack("startSpeed", {0.1f, 0.2f, 0.35f, 0.5f});
    ship.hullStrength = ShipTrack("hullStrength", {1.0f, 2.0f, 3.0f, 4.0f});
    // How far below its anchor the limit line sits, in UI units: more room to fall back.
    ship.bottomLine = ShipTrack("bottomLine", {140.0f, 190.0f, 240.0f, 290.0f});
}

void Fill(GameUpgradesControl& powerUps) {
    powerUps.shield = PowerUpTrack("shield", {5.0f, 7.5f, 10.0f});
    powerUps.magnet = PowerUpTrack("magnet", {8.0f, 12.0f, 16.0f});
    powerUps.scoreMult = PowerUpTrack("scoreMult", {10.0f, 15.0f, 20.0f});
}

}  // namespace UpgradeTables
