#pragma once

class CarsTutorial;
class GameObject;
class GameUpgradesControl;
class UpgradesControl;

// Builds the shop: a screen with one row per upgrade track (name, progress bars, the power-ups'
// durations, price, buy button) and a back button, the shop button on the hold screen with its
// tutorial arrow, and the shop tutorial's hints. Wires the rows and buttons into both tables.
class ShopScreen {
public:
    // `layer` holds the screen; the shop button goes on `holdScreen`, so it shows and hides
    // with the hold button.
    static void Build(GameObject& layer, GameObject& holdScreen, UpgradesControl& ship, GameUpgradesControl& powerUps,
                      CarsTutorial& tutorial);
};
