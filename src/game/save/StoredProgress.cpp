/*
 * Combines two divergent copies of a player's progress against the copy they both started from.
 * The result begins as the other game's copy, and this game's share is laid over it field by
 * field. Counts take a three-way difference, flags and owned levels a union, scores and dates a
 * maximum. None of the three inputs is changed.
 */
#include "game/save/StoredProgress.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace {
// Adds this side's change since `base` to the other side's count: with theirs 500, base 300 and
// mine 350 the result is 550. The sum is taken in 64 bits so it can't overflow before the clamp.
// Spending on both sides can pass zero (theirs 50, base 300, mine 100 gives -150), which is held
// at 0.
std::int32_t Grown(std::int32_t theirs, std::int32_t base, std::int32_t mine) {
    const long long sum = static_cast<long long>(theirs) + mine - base;
    return static_cast<std::int32_t>(std::clamp<long long>(sum, 0, std::numeric_limits<std::int32_t>::max()));
}

// Track by track, matched by name: a track only one side holds (a later game's) keeps that side's.
void OwnEither(UpgradeSave& theirs, const UpgradeSave& mine) {
    for (UpgradeSpecsSave& track : theirs.upgrade) {
        const auto match = std::find_if(mine.upgrade.begin(), mine.upgrade.end(),
                                        [&](const UpgradeSpecsSave& other) { return other.track == track.track; });
        if (match == mine.upgrade.end()) continue;
        std::vector<bool>& owned = track.specUnlocked;
        const std::vector<bool>& mineOwned = match->specUnlocked;
        // The shorter list bounds the loop, so levels past it stay as `theirs` has them. Flags are
        // only ever turned on: owned prefixes of 1 and 3 levels merge to 3, still a prefix.
        for (std::size_t level = 0; level < std::min(owned.size(), mineOwned.size()); ++level)
            if (mineOwned[level]) owned[level] = true;
    }
}
}  // namespace

StoredProgress StoredProgress::Merge(const StoredProgress& theirs, const StoredProgress& base,
                                     const StoredProgress& mine) {
    StoredProgress merged = theirs;
    PlayerInfoSave& player = merged.player;
    player.totalMoney = Grown(theirs.player.totalMoney, base.player.totalMoney, mine.player.totalMoney);
    player.totalSpaceMans = Grown(theirs.player.totalSpaceMans, base.player.totalSpaceMans, mine.player.totalSpaceMans);
    player.totalUpgradeCores =
        Grown(theirs.player.totalUpgradeCores, base.player.totalUpgradeCores, mine.player.totalUpgradeCores);
    player.tutorialWas = player.tutorialWas || mine.player.tutorialWas;
    player.carsTutorialWas = player.carsTutorialWas || mine.player.carsTutorialWas;
    player.asterUnlocked = player.asterUnlocked || mine.player.asterUnlocked;
    player.warpUnlocked = player.warpUnlocked || mine.player.warpUnlocked;
    player.battleUnlocked = player.battleUnlocked || mine.player.battleUnlocked;
    player.curRecord = std::max(player.curRecord, mine.player.curRecord);
    player.lastDailyRedShowTime = std::max(player.lastDailyRedShowTime, mine.player.lastDailyRedShowTime);
    player.lastTimePrivacyPolicyAcepted =
        std::max(player.lastTimePrivacyPolicyAcepted, mine.player.lastTimePrivacyPolicyAcepted);

    OwnEither(merged.ship.taxiUpgrades, mine.ship.taxiUpgrades);
    OwnEither(merged.powerUps, mine.powerUps);

    // This game's new runs are those of its history that the stored one did not hold.
    const std::vector<RunRecord>& before = base.records.history.Runs();
    for (const RunRecord& run : mine.records.history.Runs())
        if (std::find(before.begin(), before.end(), run) == before.end()) merged.records.Add(run);

    for (std::size_t i = 0; i < merged.records.achievements.entries.size(); ++i) {
        AchievementsSave::Entry& entry = merged.records.achievements.entries[i];
        const AchievementsSave::Entry& mineEntry = mine.records.achievements.entries[i];
        entry.progress = std::max(entry.progress, mineEntry.progress);
        // A locked entry takes this game's date outright, since its own `unlocked` is no date to
        // compare with; between two unlocked entries the earlier one wins.
        if (mineEntry.Unlocked() && (!entry.Unlocked() || mineEntry.unlocked < entry.unlocked))
            entry.unlocked = mineEntry.unlocked;
    }

    // Settings move as one whole record, so a change to one of them here replaces the other game's
    // choices too.
    if (!(mine.settings == base.settings)) merged.settings = mine.settings;
    return merged;
}
