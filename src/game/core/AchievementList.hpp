#pragma once

#include <array>
#include <string_view>

// One achievement the game awards: `id` is what the save keeps (never changed once released),
// `title` and `goal` what the player reads, `target` the progress that earns it.
struct Achievement {
    std::string_view id;
    std::string_view title;
    std::string_view goal;
    int target;
};

// The achievements and their texts, in the order the achievements screen lists them. Each index
// is the achievement's number in AchivementsManager and in the save.
namespace AchievementList {

enum Index {
    kFirstFare,
    kFullHouse,
    kBigFare,
    kFerryman,
    kGraduate,
    kAsteroids,
    kWarp,
    kBattle,
    kTenThousand,
    kHundredThousand,
    kLongHaul,
    kCloseCall,
    kTuneUp,
    kTopOfTheLine,
    kRegular,
    kCount
};

inline constexpr std::array<Achievement, kCount> kAll{{
    {"firstFare", "First fare", "Deliver a space man to a station", 1},
    {"fullHouse", "Full house", "Carry five space men at once", 5},
    {"bigFare", "Big fare", "Be paid 100 or more by one station", 100},
    {"ferryman", "Ferryman", "Deliver 100 space men in all", 100},
    {"graduate", "Graduate", "Finish the flight school", 1},
    {"asteroids", "Rock steady", "Reach the asteroid field", 1},
    {"warp", "Warp speed", "Reach the warp", 1},
    {"battle", "Into the fire", "Reach the battle zone", 1},
    {"tenThousand", "Ten thousand", "Score 10,000 points in a run", 10000},
    {"hundredThousand", "High flyer", "Score 100,000 points in a run", 100000},
    {"longHaul", "Long haul", "Fly one run past ten minutes", 600},
    {"closeCall", "Close call", "Let the shield take a hit", 1},
    {"tuneUp", "Tune-up", "Buy an upgrade in the shop", 1},
    {"topOfTheLine", "Top of the line", "Buy every upgrade", 1},
    {"regular", "Regular", "Fly 25 runs", 25},
}};

}  // namespace AchievementList
