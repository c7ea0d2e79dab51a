#pragma once

#include <array>
#include <cstdint>

#include "game/core/AchievementList.hpp"
#include "game/core/PlayerInfo.hpp"
#include "platform/device/DateTime.hpp"

// How far the player has come toward each achievement, in AchievementList's order.
struct AchievementsSave {
    struct Entry {
        std::int32_t progress = 0;                     // the best reached, up to the target
        DateTime unlocked = PlayerInfoRecord::kNever;  // when it was earned; kNever: not yet

        bool Unlocked() const { return unlocked != PlayerInfoRecord::kNever; }
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    std::array<Entry, AchievementList::kCount> entries{};
};
