#pragma once

#include <array>
#include <string_view>

// Every text the player's record screens and their notices show, by screen, so that they can be
// put in other languages in one place. The achievements' own titles and goals are in
// AchievementList.
namespace RecordTexts {

// Shared by the three screens.
inline constexpr std::string_view kBack = "Back";
// Marks for the stages a run entered, by their index in LevelGeneration::stages (Space, Asters,
// Warp, Battle, the flight school), and the line that explains them.
inline constexpr std::array<std::string_view, 5> kStageMarks{"S", "A", "W", "B", "F"};
inline constexpr std::string_view kStageLegend = "F flight school  S space  A asteroids  W warp  B battle";

namespace Leaderboard {
inline constexpr std::string_view kTitle = "<b>Best runs</b>";
inline constexpr std::string_view kPlace = "#";
inline constexpr std::string_view kScore = "Score";
inline constexpr std::string_view kCash = "Cash";
inline constexpr std::string_view kStages = "Stages";
inline constexpr std::string_view kDate = "Date";
inline constexpr std::string_view kEmpty = "No runs yet: your best runs will show here";
}  // namespace Leaderboard

namespace Achievements {
inline constexpr std::string_view kTitle = "<b>Achievements</b>";
// "3 of 15 earned"
inline constexpr std::string_view kOf = " of ";
inline constexpr std::string_view kEarnedCount = " earned";
// "Earned 2026-12-23"
inline constexpr std::string_view kEarnedOn = "Earned ";
inline constexpr std::string_view kNotYet = "not yet";
}  // namespace Achievements

namespace Stats {
inline constexpr std::string_view kTitle = "<b>Your runs</b>";
inline constexpr std::string_view kScoreAxis = "score";
inline constexpr std::string_view kRunsAxis = "run";
inline constexpr std::string_view kBestMark = "best";
inline constexpr std::string_view kEmpty = "Fly a run to see it here";
// "12 runs   average 2,345   longest 4:05"
inline constexpr std::string_view kRuns = " runs";
inline constexpr std::string_view kOneRun = " run";
inline constexpr std::string_view kAverage = "   average ";
inline constexpr std::string_view kLongest = "   longest ";
}  // namespace Stats

namespace Notices {
// Before an achievement's title in its toast.
inline constexpr std::string_view kUnlocked = "Achievement: ";
}  // namespace Notices

}  // namespace RecordTexts
