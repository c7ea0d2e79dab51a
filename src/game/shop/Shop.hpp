#pragma once

#include <span>

#include "game/shop/UpgradeSave.hpp"

class GameEvents;
class Label;
struct Upgrade;

// The rules both upgrade tables share: picking a track by its buy button's index, buying its
// next level, showing its price, and taking the owned flags of a saved table.
namespace Shop {

// Track `what` of a table; null, with the log line "bug", for an index outside the table.
Upgrade* Pick(std::span<Upgrade* const> tracks, int what);

// Buys the next level with the player's total cash (equal cash is enough), then announces the
// changed bank (the cash labels), the purchase (its sound) and the changed progress (the save). False, with nothing
// changed or shown, at the maximum or when the cash is short.
bool BuyNextLevel(Upgrade& track, GameEvents* events);

// The price of the next level as a plain decimal integer, or "max".
void ShowCost(const Upgrade& track, Label* cost);

// The owned flags of a table, track by track under its name, level 0 first: what the save keeps
// of it; then the tracks `loaded` holds beyond the table's (a later game's), as they were read.
UpgradeSave Snapshot(std::span<const Upgrade* const> tracks, const UpgradeSave& loaded = {});

// Copies the owned flags of the levels that both the table and the record have; tracks and
// levels the record lacks keep theirs. A record with an owned level above one that is not owned
// (no purchase makes that) is cut back to its owned prefix, so the next purchase stays in range.
void ApplySaved(std::span<Upgrade* const> tracks, const UpgradeSave& save);

}  // namespace Shop
