#pragma once

#include <array>
#include <string_view>

#include "game/core/Texts.hpp"

// One achievement the game awards: `id` is what the save keeps (never changed once released),
// `title` and `goal` the texts the player reads, `target` the progress that earns it.
struct Achievement {
    std::string_view id;
    TextKey title;
    TextKey goal;
    int target;
};

// The achievements and the keys of their texts, in the order the achievements screen lists them. Each index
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
    {"firstFare", TextKey::FirstFare, TextKey::FirstFareGoal, 1},
    {"fullHouse", TextKey::FullHouse, TextKey::FullHouseGoal, 5},
    {"bigFare", TextKey::BigFare, TextKey::BigFareGoal, 100},
    {"ferryman", TextKey::Ferryman, TextKey::FerrymanGoal, 100},
    {"graduate", TextKey::Graduate, TextKey::GraduateGoal, 1},
    {"asteroids", TextKey::RockSteady, TextKey::RockSteadyGoal, 1},
    {"warp", TextKey::WarpSpeed, TextKey::WarpSpeedGoal, 1},
    {"battle", TextKey::IntoTheFire, TextKey::IntoTheFireGoal, 1},
    {"tenThousand", TextKey::TenThousand, TextKey::TenThousandGoal, 10000},
    {"hundredThousand", TextKey::HighFlyer, TextKey::HighFlyerGoal, 100000},
    {"longHaul", TextKey::LongHaul, TextKey::LongHaulGoal, 600},
    {"closeCall", TextKey::CloseCall, TextKey::CloseCallGoal, 1},
    {"tuneUp", TextKey::TuneUp, TextKey::TuneUpGoal, 1},
    {"topOfTheLine", TextKey::TopOfTheLine, TextKey::TopOfTheLineGoal, 1},
    {"regular", TextKey::Regular, TextKey::RegularGoal, 25},
}};

}  // namespace AchievementList
