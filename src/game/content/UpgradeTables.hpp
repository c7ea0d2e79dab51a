#pragma once

class GameUpgradesControl;
class UpgradesControl;

// The designer's level tables of the shop: prices and values of the six ship tracks and the
// three power-up tracks.
namespace UpgradeTables {

void Fill(UpgradesControl& ship);
void Fill(GameUpgradesControl& powerUps);

}  // namespace UpgradeTables
