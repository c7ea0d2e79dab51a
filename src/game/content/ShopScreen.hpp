#pragma once

class Device;
class GameObject;
class GameUpgradesControl;
class Garage;

// Builds the shop: a screen with the garage's view of the ship at the top, one row per upgrade
// track (name, progress bars, the power-ups' durations, price, buy button) and a back button,
// every button a thumb's size (a buy button says when the bank does not cover its price),
// the shop button on the hold screen with its tutorial arrow, and the shop tutorial's hints.
// Wires the rows and buttons into both tables.
class ShopScreen {
public:
    // `layer` holds the screen; the shop button goes on `holdScreen`, so it shows and hides
    // with the hold button.
    // `device` writes the prices as it writes large numbers.
    static void Build(GameObject& layer, GameObject& holdScreen, const Garage& garage, GameUpgradesControl& powerUps,
                      const Device* device);
};
