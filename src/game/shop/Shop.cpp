/*
 * Works on tracks handed in by the upgrade tables and keeps no state itself. A purchase changes
 * the track and the player's cash together, then tells the rest of the game through events.
 * Snapshot and ApplySaved are the two ways between a table and its save record, and both match
 * tracks by position, so the order of a table's tracks matters.
 */
#include "game/shop/Shop.hpp"

#include <algorithm>
#include <cassert>
#include <string>

#include "game/core/GameEvents.hpp"
#include "game/core/PlayerInfo.hpp"
#include "game/core/Texts.hpp"
#include "game/shop/Upgrade.hpp"
#include "game/shop/UpgradeSave.hpp"
#include "platform/core/Log.hpp"
#include "platform/ui/Label.hpp"

namespace Shop {

Upgrade* Pick(std::span<Upgrade* const> tracks, int what) {
    if (what < 0 || what >= static_cast<int>(tracks.size())) {
        Log::Line("bug");
        return nullptr;
    }
    return tracks[static_cast<std::size_t>(what)];
}

bool BuyNextLevel(Upgrade& track, GameEvents* events) {
    const int price = track.GetCost();
    // The maximum needs its own test: any balance from zero up would cover a price of -1.
    if (price == -1 || PlayerInfo.totalMoney < price) return false;
    // With nothing owned this is -1 + 1 = 0, the first level.
    const std::size_t next = static_cast<std::size_t>(track.GetElementNumber() + 1);
    assert(next < track.specs.size() && "the owned levels of a track must form a prefix");
    // Flag and cash both change before the first event, so a listener that saves or redraws sees
    // the finished purchase.
    track.specs[next].unlocked = true;
    PlayerInfo.totalMoney -= price;
    if (events) events->cashChanged.Send(PlayerInfo.totalMoney);
    if (events) events->upgradeBought.Send();
    // At once: a purchase is cash the player spent, and the next save after a run may never come.
    if (events) events->progressChanged.Send();
    return true;
}

void ShowCost(const Upgrade& track, Label* cost) {
    if (!cost) return;
    const int price = track.GetCost();
    cost->SetText(price == -1 ? std::string(Texts::Get(TextKey::Max)) : std::to_string(price));
}

UpgradeSave Snapshot(std::span<const Upgrade* const> tracks, const UpgradeSave& loaded) {
    UpgradeSave save;
    save.upgrade.reserve(std::max(tracks.size(), loaded.upgrade.size()));
    for (const Upgrade* track : tracks) {
        UpgradeSpecsSave& specs = save.upgrade.emplace_back();
        specs.track = track->name;
        specs.specUnlocked.reserve(track->specs.size());
        for (const Upgrade::UpgradeSpecs& level : track->specs) specs.specUnlocked.push_back(level.unlocked);
    }
    // With three tracks in the table and five in the record, entries 3 and 4 are carried over.
    for (std::size_t kept = tracks.size(); kept < loaded.upgrade.size(); ++kept)
        save.upgrade.push_back(loaded.upgrade[kept]);
    return save;
}

void ApplySaved(std::span<Upgrade* const> tracks, const UpgradeSave& save) {
    const std::size_t trackCount = std::min(tracks.size(), save.upgrade.size());
    for (std::size_t t = 0; t < trackCount; ++t) {
        std::vector<Upgrade::UpgradeSpecs>& specs = tracks[t]->specs;
        const std::vector<bool>& owned = save.upgrade[t].specUnlocked;
        for (std::size_t level = 0; level < std::min(specs.size(), owned.size()); ++level)
            specs[level].unlocked = owned[level];
        // Flags of true, false, true become true, false, false. The pass covers the whole track,
        // so a level the record lacks also loses its flag when one below it is not owned.
        bool prefix = true;
        for (Upgrade::UpgradeSpecs& level : specs) {
            prefix = prefix && level.unlocked;
            level.unlocked = prefix;
        }
    }
}

}  // namespace Shop
